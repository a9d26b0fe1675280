#include "platform/controls/LazyListComboBox.h"

#include <QAbstractItemView>
#include <QEvent>

namespace platform {

LazyListComboBox::LazyListComboBox(QWidget* parent) : QComboBox(parent) {}

void LazyListComboBox::changeEvent(QEvent* event)
{
    // Until the box is first shown (and so polished), nothing has been measured that a new font
    // would make stale, and there is no list to pass the font to unless someone asked for it.
    if (event->type() == QEvent::FontChange && !testAttribute(Qt::WA_WState_Polished) &&
        findChild<QAbstractItemView*>() == nullptr) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

} // namespace platform
