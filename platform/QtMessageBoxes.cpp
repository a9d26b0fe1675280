#include "platform/QtMessageBoxes.h"

#include "platform/ApplicationTitle.h"
#include "platform/DestroyedOutside.h"
#include "platform/TitledMessageBox.h"

#include <QApplication>
#include <QLabel>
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
    case MsgBoxStyle::Question:
        return QMessageBox::Question;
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
    case MsgBoxStyle::OkCancel:
        return {{B::Ok, MsgBoxAnswer::Ok}, {B::Cancel, MsgBoxAnswer::Cancel}};
    case MsgBoxStyle::YesNoCancel:
        return {{B::Yes, MsgBoxAnswer::Yes},
                {B::No, MsgBoxAnswer::No},
                {B::Cancel, MsgBoxAnswer::Cancel}};
    case MsgBoxStyle::YesNo:
        return {{B::Yes, MsgBoxAnswer::Yes}, {B::No, MsgBoxAnswer::No}};
    default:
        return {{B::Ok, MsgBoxAnswer::Ok}};
    }
}

} // namespace

int QtMessageBoxes::show(const QString& text, int style)
{
    // A lone carriage return separates lines in our messages; the toolkit breaks on line feeds.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));

    TitledMessageBox box(iconFor(style),
                         QString::fromUtf8(ApplicationTitle.data(), ApplicationTitle.size()), shown,
                         QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    if ((style & MsgBoxStyle::SelectableText) != 0) {
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // A text selectable from the keyboard is still no Tab stop of its own accord.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            label->setFocusPolicy(Qt::StrongFocus);
        }
    }
    const auto buttons = buttonsFor(style);
    for (const auto& [button, answer] : buttons) {
        box.addButton(button);
    }
    const std::size_t defaultIndex = static_cast<std::size_t>((style & 0xF00) >> 8);
    if (defaultIndex < buttons.size()) {
        box.setDefaultButton(buttons[defaultIndex].first);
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
