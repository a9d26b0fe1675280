#include "platform/accessibility/AccessibleInterfaces.h"

#include "platform/accessibility/AccessibleContainer.h"
#include "platform/accessibility/AccessibleFrame.h"
#include "platform/accessibility/AccessibleLinkLabel.h"
#include "platform/controls/LinkLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>

namespace platform {
namespace {

// Asked once for each object, with the name of its class and then of each base class in turn; the
// answer is kept, and deleted, by the toolkit along with the object. Nothing means: as the
// toolkit would have it.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
    if (auto* link = qobject_cast<LinkLabel*>(object)) {
        return new AccessibleLinkLabel(link);
    }
    // A check box in the caption is the toolkit's to describe.
    if (auto* frame = qobject_cast<QGroupBox*>(object); frame != nullptr && !frame->isCheckable()) {
        return new AccessibleFrame(frame);
    }
    // A window built on a plain widget (the exit screen) is a window like the main one, not a
    // pane: screen readers name the window a control lies in by it. The class name is "QWidget"
    // only once no class further down (a main window, a dialog) was described by the toolkit.
    if (auto* widget = qobject_cast<QWidget*>(object);
        widget != nullptr && className == QLatin1String("QWidget") && widget->isWindow() &&
        (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog)) {
        return new QAccessibleWidget(
            widget, widget->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window);
    }
    // Any other plain widget holds controls: what it holds that is hidden is not there.
    if (auto* widget = qobject_cast<QWidget*>(object);
        widget != nullptr && className == QLatin1String("QWidget") && !widget->isWindow()) {
        return new AccessibleContainer(widget, QAccessible::Client);
    }
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    QAccessible::removeFactory(interfaceFor);
    QAccessible::installFactory(interfaceFor);
}

} // namespace platform
