#include "platform/windows/TitledMessageBox.h"

#include "platform/controls/FocusRing.h"
#include "platform/windows/TitleBar.h"
#include "platform/windows/WindowPlacement.h"

#include <QDialogButtonBox>
#include <QLayout>
#include <QShowEvent>
#include <algorithm>

namespace platform {

TitledMessageBox::TitledMessageBox(Icon icon, const QString& title, const QString& text,
                                   QWidget* parent)
    : QMessageBox(icon, title, text, QMessageBox::NoButton, parent)
{
    new FocusRing(this);
}

void TitledMessageBox::makeRoomForTitle()
{
    auto* buttons = findChild<QDialogButtonBox*>();
    if (buttons == nullptr || layout() == nullptr) {
        return;
    }
    // The box takes the width its layout asks for. The row of buttons, which keeps its buttons at
    // its end, is made to ask for the rest; it may share a column with the text, so that may take
    // more than one widening.
    const int wanted = titleBarWidth(windowTitle());
    for (int attempt = 0; attempt < 4; ++attempt) {
        layout()->activate();
        const int missing = wanted - layout()->totalMinimumSize().width();
        if (missing <= 0) {
            return;
        }
        buttons->setMinimumWidth(
            std::max(buttons->minimumWidth(), buttons->minimumSizeHint().width()) + missing);
    }
}

void TitledMessageBox::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        makeRoomForTitle();
    }
    // Sizes the box to its layout and places it.
    QMessageBox::showEvent(event);
    if (!event->spontaneous()) {
        placeOnScreen(this, parentWidget());
    }
}

} // namespace platform
