#pragma once

#include <QObject>
#include <QString>
#include <array>

class QLabel;
class QPoint;
class QShortcut;
class QWidget;

// Lets the user keep or share a reading: the mouse selects within each of its texts, Ctrl+A
// selects all of them, and Ctrl+C or the context menu copies what is selected as it is shown,
// the texts apart by a blank line. The texts never take the keyboard focus, so the Tab order and
// the focused control stay as they were; while the page is in front, the keys work wherever the
// focus is in the window.
class ReadingSelection final : public QObject
{
    Q_OBJECT

public:
    // The texts from top to bottom, as the page shows them.
    ReadingSelection(QWidget* window, const std::array<QLabel*, 3>& texts);

    // Whether the page holding the texts is the one in front. A selectable text lays itself out
    // in a document of its own, so nothing is made selectable before the page first shows.
    void setActive(bool active);

    void selectAll();
    // Leaves the clipboard as it was when nothing is selected.
    void copy() const;
    QString selectedText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeSelectable();
    void showMenu(QLabel* text, const QPoint& position);

    QWidget* window_;
    std::array<QLabel*, 3> texts_;
    QShortcut* selectAllKey_ = nullptr;
    QShortcut* copyKey_ = nullptr;
};
