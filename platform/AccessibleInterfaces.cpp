#include "platform/AccessibleInterfaces.h"

#include "platform/AccessibleFrame.h"
#include "platform/AccessibleLinkLabel.h"
#include "platform/LinkLabel.h"

#include <QAccessible>
#include <QGroupBox>

namespace platform {
namespace {

// Asked once for each object, with the name of its class and then of each base class in turn; the
// answer is kept, and deleted, by the toolkit along with the object. Nothing means: as the
// toolkit would have it.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
    static_cast<void>(className);
    if (auto* link = qobject_cast<LinkLabel*>(object)) {
        return new AccessibleLinkLabel(link);
    }
    // A check box in the caption is the toolkit's to describe.
    if (auto* frame = qobject_cast<QGroupBox*>(object); frame != nullptr && !frame->isCheckable()) {
        return new AccessibleFrame(frame);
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
