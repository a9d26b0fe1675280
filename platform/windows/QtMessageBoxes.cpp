#include "platform/windows/QtMessageBoxes.h"

#include "platform/values/ApplicationTitle.h"
#include "platform/windows/DestroyedOutside.h"
#include "platform/windows/TitledMessageBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

namespace platform {
namespace {

QMessageBox::Icon iconFor(int style)
{
    switch (style & 0xF0) {
    case MsgBoxStyle::Critical:
        return QMessageBox::Critical;
    case MsgBoxStyle::Exclamation:
        return QMessageBox::Warning;
    case MsgBoxStyle::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Buttons in the order the style value numbers them, with the answer each one gives.
std::vector<std::pair<QMessageBox::StandardButton, int>> buttonsFor(int style)
{
    using B = QMessageBox::StandardButton;
    switch (style & 0x0F) {
    case MsgBoxStyle::YesNo:
        return {{B::Yes, MsgBoxAnswer::Yes}, {B::No, MsgBoxAnswer::No}};
    default:
        return {{B::Ok, MsgBoxAnswer::Ok}};
    }
}

// Puts a read-only field holding `copyable` under the box's text: a field, unlike the text, scrolls
// a long line instead of cutting it off, and its text is selected and has the focus from the start,
// so that Ctrl+C copies it at once while Return still answers the box.
void addCopyableField(QMessageBox& box, const QString& copyable)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const int index = grid != nullptr && label != nullptr ? grid->indexOf(label) : -1;
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    if (index >= 0) {
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    }
    // The box lays out the row under its text only for texts we never set; without that free
    // place, the text carries the copyable line itself.
    if (index < 0 || grid->itemAtPosition(row + 1, column) != nullptr) {
        box.setText(box.text() + QStringLiteral("\n\n") + copyable);
        return;
    }
    auto* field = new QLineEdit(copyable, &box);
    field->setObjectName(QStringLiteral("copyableText"));
    field->setReadOnly(true);
    field->setAccessibleName(box.text());
    field->setCursorPosition(0);
    grid->addWidget(field, row + 1, column);
    // Selected when shown, the cursor at the start so the line's beginning is in view.
    field->setSelection(static_cast<int>(copyable.size()), -static_cast<int>(copyable.size()));
    field->setFocus();
}

} // namespace

int QtMessageBoxes::show(const QString& text, int style)
{
    return ask(text, QString(), style);
}

int QtMessageBoxes::showWithCopyableText(const QString& text, const QString& copyable, int style)
{
    return ask(text, copyable, style);
}

int QtMessageBoxes::ask(const QString& text, const QString& copyable, int style)
{
    // A lone carriage return separates lines in our messages; the toolkit breaks on line feeds.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));

    TitledMessageBox box(iconFor(style),
                         QString::fromUtf8(ApplicationTitle.data(), ApplicationTitle.size()), shown,
                         QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    const auto buttons = buttonsFor(style);
    for (const auto& [button, answer] : buttons) {
        box.addButton(button);
    }
    box.setDefaultButton(buttons.front().first);
    // After the default button, which takes the focus when set.
    if (!copyable.isEmpty()) {
        addCopyableField(box, copyable);
    }
    rejectWhenDestroyedOutside(&box);
    box.exec();
    const auto chosen = box.standardButton(box.clickedButton());
    for (const auto& [button, answer] : buttons) {
        if (button == chosen) {
            return answer;
        }
    }
    // Closed without a button (Escape on a box without a cancel button): the last button answers.
    return buttons.back().second;
}

} // namespace platform
