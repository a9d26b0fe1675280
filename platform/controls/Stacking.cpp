/*
 * Treats visible siblings that share one rectangle under the same parent as a stack of pages. It
 * decides which page is in front by hit-testing the window at the page's centre. bringToFront
 * raises a page and tells assistive technologies about each page whose covered state changed, so
 * that AccessibleStackedWidget's answers are read again.
 */
#include "platform/controls/Stacking.h"

#include <QAccessible>
#include <QList>
#include <QWidget>
#include <utility>

namespace platform {
namespace {

// The widget and the siblings sharing its rectangle, in their parent's order.
QList<QWidget*> stackOf(const QWidget* widget)
{
    QList<QWidget*> stack;
    const QWidget* parent = widget->parentWidget();
    // Windows and widgets without a parent belong to no stack, and the empty list makes isStacked
    // false.
    if (parent == nullptr || widget->isWindow()) {
        return stack;
    }
    for (QObject* child : parent->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        // Hidden siblings do not count, and the widget itself counts only while it is not hidden,
        // so a lone visible widget gives a stack of one.
        if (sibling != nullptr && !sibling->isWindow() && !sibling->isHidden() &&
            sibling->geometry() == widget->geometry()) {
            stack.append(sibling);
        }
    }
    return stack;
}

bool isStacked(const QWidget* widget)
{
    // A sibling other than the widget itself shares its rectangle.
    return stackOf(widget).size() > 1;
}

void announceCoverChange(QWidget* page, bool uncovered)
{
    QAccessible::State changed;
    changed.invisible = true;
    changed.offscreen = true;
    QAccessibleStateChangeEvent states(page, changed);
    QAccessible::updateAccessibility(&states);
    QAccessibleEvent shown(page, uncovered ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&shown);
    // What the page holds came into reach or went out of it.
    QAccessibleEvent contents(page, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&contents);
}

} // namespace

void bringToFront(QWidget* widget)
{
    if (widget == nullptr) {
        return;
    }
    const QList<QWidget*> stack = stackOf(widget);
    QList<std::pair<QWidget*, bool>> before;
    for (QWidget* page : stack) {
        // The states are taken before the raise, so only real changes are announced; raising the
        // page already in front sends no event.
        before.append({page, isUncovered(page)});
    }
    widget->raise();
    bool anyChanged = false;
    for (const auto& [page, wasUncovered] : before) {
        const bool uncovered = isUncovered(page);
        if (uncovered != wasUncovered) {
            announceCoverChange(page, uncovered);
            anyChanged = true;
        }
    }
    if (anyChanged) {
        // Raising reorders the parent's children.
        QAccessibleEvent reordered(widget->parentWidget(), QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
    }
}

bool isUncovered(const QWidget* widget)
{
    if (widget == nullptr || !widget->isVisible()) {
        return false;
    }
    const QWidget* window = widget->window();
    if (window == widget) {
        return true;
    }
    // Only the centre decides: if the topmost widget there is this one or lies inside it, the page
    // counts as uncovered even when other parts of it are overlapped.
    const QPoint centre = widget->mapTo(window, widget->rect().center());
    const QWidget* hit = window->childAt(centre);
    return hit == widget || widget->isAncestorOf(hit);
}

bool isCoveredPage(const QWidget* widget)
{
    return widget != nullptr && isStacked(widget) && !isUncovered(widget);
}

} // namespace platform
