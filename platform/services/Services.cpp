#include "platform/services/Services.h"

#include "platform/session/ClockSeededRandom.h"
#include "platform/session/DesktopUrlOpener.h"
#include "platform/session/ImmediateProcessExit.h"
#include "platform/session/QtSettingsStore.h"
#include "platform/session/SystemClock.h"
#include "platform/windows/QtMessageBoxes.h"

namespace platform {
namespace {

// The desktop implementation each interface falls back on.
template <typename Interface> struct Desktop;
template <> struct Desktop<MessageBoxes>
{
    using Type = QtMessageBoxes;
};
template <> struct Desktop<UrlOpener>
{
    using Type = DesktopUrlOpener;
};
template <> struct Desktop<Clock>
{
    using Type = SystemClock;
};
template <> struct Desktop<RandomSource>
{
    using Type = ClockSeededRandom;
};
template <> struct Desktop<SettingsStore>
{
    using Type = QtSettingsStore;
};
template <> struct Desktop<ProcessExit>
{
    using Type = ImmediateProcessExit;
};

// One slot per interface: the replacement a test put in, else the desktop implementation, made
// the first time it is asked for.
template <typename Interface> class Slot
{
public:
    static Interface& get()
    {
        Slot& slot = instance();
        return slot.replacement_ != nullptr ? *slot.replacement_ : slot.desktop_;
    }
    static void set(Interface* replacement) { instance().replacement_ = replacement; }

private:
    static Slot& instance()
    {
        static Slot slot;
        return slot;
    }

    typename Desktop<Interface>::Type desktop_;
    Interface* replacement_ = nullptr;
};

} // namespace

MessageBoxes& Services::messageBoxes()
{
    return Slot<MessageBoxes>::get();
}
UrlOpener& Services::urlOpener()
{
    return Slot<UrlOpener>::get();
}
Clock& Services::clock()
{
    return Slot<Clock>::get();
}
RandomSource& Services::random()
{
    return Slot<RandomSource>::get();
}
SettingsStore& Services::settingsStore()
{
    return Slot<SettingsStore>::get();
}
ProcessExit& Services::processExit()
{
    return Slot<ProcessExit>::get();
}

void Services::setMessageBoxes(MessageBoxes* replacement)
{
    Slot<MessageBoxes>::set(replacement);
}
void Services::setUrlOpener(UrlOpener* replacement)
{
    Slot<UrlOpener>::set(replacement);
}
void Services::setClock(Clock* replacement)
{
    Slot<Clock>::set(replacement);
}
void Services::setRandom(RandomSource* replacement)
{
    Slot<RandomSource>::set(replacement);
}
void Services::setSettingsStore(SettingsStore* replacement)
{
    Slot<SettingsStore>::set(replacement);
}
void Services::setProcessExit(ProcessExit* replacement)
{
    Slot<ProcessExit>::set(replacement);
}

int MsgBox(const QString& text, int style)
{
    return Services::messageBoxes().show(text, style);
}

} // namespace platform
