/*
 * Makes the three texts of a reading selectable and copyable inside one window. Setup waits until
 * setActive first receives true: makeSelectable then sets up every text (mouse selection, filter,
 * context menu) and creates the two window shortcuts, and each later setActive only turns those
 * shortcuts on or off. eventFilter keeps mouse selection to one text at a time, while selectAll
 * marks all three. The Ctrl+C shortcut and the menu both copy through selectedText, which gathers
 * whatever the texts have selected.
 */
#include "ui/main/ReadingSelection.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>
#include <QStringList>

namespace {

// A menu entry's text with its key after a tab, as menus show it.
QString withKey(const QString& text, QKeySequence::StandardKey key)
{
    // NativeText gives the key as the platform writes it, e.g. "Ctrl+C" on Windows.
    return text + QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
}

} // namespace

ReadingSelection::ReadingSelection(QWidget* window, const std::array<QLabel*, 3>& texts)
    : QObject(window), window_(window), texts_(texts)
{
}

void ReadingSelection::setActive(bool active)
{
    // selectAllKey_ is the only record that setup has run, so makeSelectable runs once, and a
    // setActive(false) before that changes nothing.
    if (active && selectAllKey_ == nullptr) {
        makeSelectable();
    }
    if (selectAllKey_ != nullptr) {
        selectAllKey_->setEnabled(active);
        copyKey_->setEnabled(active);
    }
}

void ReadingSelection::makeSelectable()
{
    for (QLabel* text : texts_) {
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Selecting by mouse would make the text a click-focus control; the focus stays put.
        text->setFocusPolicy(Qt::NoFocus);
        text->setContextMenuPolicy(Qt::CustomContextMenu);
        text->installEventFilter(this);
        connect(text, &QWidget::customContextMenuRequested, this,
                [this, text](const QPoint& position) { showMenu(text, position); });
    }
    // Parented to the window, the shortcuts fire wherever the focus is inside it, not only on the
    // texts.
    selectAllKey_ = new QShortcut(QKeySequence::SelectAll, window_);
    copyKey_ = new QShortcut(QKeySequence::Copy, window_);
    connect(selectAllKey_, &QShortcut::activated, this, &ReadingSelection::selectAll);
    connect(copyKey_, &QShortcut::activated, this, &ReadingSelection::copy);
}

void ReadingSelection::selectAll()
{
    for (QLabel* text : texts_) {
        text->setSelection(0, static_cast<int>(text->text().size()));
    }
}

QString ReadingSelection::selectedText() const
{
    QStringList parts;
    for (const QLabel* text : texts_) {
        if (text->hasSelectedText()) {
            parts.append(text->selectedText());
        }
    }
    // With the note and paragraph selected but not the heading, the result is the two selections
    // with one blank line between them; with nothing selected it is empty.
    return parts.join(QStringLiteral("\n\n"));
}

void ReadingSelection::copy() const
{
    const QString selected = selectedText();
    if (!selected.isEmpty()) {
        QApplication::clipboard()->setText(selected);
    }
}

bool ReadingSelection::eventFilter(QObject* watched, QEvent* event)
{
    // A new selection with the mouse starts afresh: what the other texts had selected goes.
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (QLabel* text : texts_) {
            if (text != watched) {
                // An empty selection at position 0 clears what that text had selected.
                text->setSelection(0, 0);
            }
        }
    }
    // The press is not consumed, so the clicked text still starts its own selection.
    return QObject::eventFilter(watched, event);
}

void ReadingSelection::showMenu(QLabel* text, const QPoint& position)
{
    // Parented to the text and deleted on close, each request builds a fresh menu, so Copy's
    // enabled state reflects the selection at that moment.
    auto* menu = new QMenu(text);
    menu->setObjectName(QStringLiteral("readingMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copyItem = menu->addAction(withKey(QStringLiteral("&Copy"), QKeySequence::Copy));
    copyItem->setObjectName(QStringLiteral("readingCopy"));
    copyItem->setEnabled(!selectedText().isEmpty());
    QAction* selectAllItem =
        menu->addAction(withKey(QStringLiteral("Select &All"), QKeySequence::SelectAll));
    selectAllItem->setObjectName(QStringLiteral("readingSelectAll"));
    connect(copyItem, &QAction::triggered, this, &ReadingSelection::copy);
    connect(selectAllItem, &QAction::triggered, this, &ReadingSelection::selectAll);
    menu->popup(text->mapToGlobal(position));
}
