/*
 * Each accessor of Services returns the implementation of one platform interface from its own
 * Slot: the replacement a test installed through the matching setter, otherwise a desktop
 * implementation held by that slot. Setters store only a pointer, so the replacement stays with
 * its owner, and passing null returns the accessor to the desktop implementation.
 */
#include "platform/services/Services.h"

#include "platform/session/ClockSeededRandom.h"
#include "platform/session/DesktopUrlOpener.h"
#include "platform/session/ImmediateProcessExit.h"
#include "platform/session/QtSettingsStore.h"
#include "platform/session/SystemClock.h"
#include "platform/windows/QtMessageBoxes.h"

namespace platform {
namespace {

// One slot per interface: the replacement a test put in, else the desktop implementation, made
// the first time it is asked for.
template <typename Interface, typename Desktop> class Slot
{
public:
    static Interface& get()
    {
        Slot& slot = instance();
        return slot.replacement_ != nullptr ? *slot.replacement_ : slot.desktop_;
    }
    // Setting also builds the slot, and with it the desktop implementation, if nothing has asked
    // for it yet.
    static void set(Interface* replacement) { instance().replacement_ = replacement; }

private:
    static Slot& instance()
    {
        // Built on the first get or set of this interface; C++ constructs it once even when
        // threads race.
        static Slot slot;
        return slot;
    }

    Desktop desktop_;
    // Not owned: whoever sets it must keep it alive, or clear it, while the accessor may be
    // called.
    Interface* replacement_ = nullptr;
};

using MessageBoxSlot = Slot<MessageBoxes, QtMessageBoxes>;
using UrlOpenerSlot = Slot<UrlOpener, DesktopUrlOpener>;
using ClockSlot = Slot<Clock, SystemClock>;
using RandomSlot = Slot<RandomSource, ClockSeededRandom>;
using SettingsStoreSlot = Slot<SettingsStore, QtSettingsStore>;
using ProcessExitSlot = Slot<ProcessExit, ImmediateProcessExit>;

} // namespace

MessageBoxes& Services::messageBoxes()
{
    return MessageBoxSlot::get();
}
UrlOpener& Services::urlOpener()
{
    return UrlOpenerSlot::get();
}
Clock& Services::clock()
{
    return ClockSlot::get();
}
RandomSource& Services::random()
{
    return RandomSlot::get();
}
SettingsStore& Services::settingsStore()
{
    return SettingsStoreSlot::get();
}
ProcessExit& Services::processExit()
{
    return ProcessExitSlot::get();
}

void Services::setMessageBoxes(MessageBoxes* replacement)
{
    MessageBoxSlot::set(replacement);
}
void Services::setUrlOpener(UrlOpener* replacement)
{
    UrlOpenerSlot::set(replacement);
}
void Services::setClock(Clock* replacement)
{
    ClockSlot::set(replacement);
}
void Services::setRandom(RandomSource* replacement)
{
    RandomSlot::set(replacement);
}
void Services::setSettingsStore(SettingsStore* replacement)
{
    SettingsStoreSlot::set(replacement);
}
void Services::setProcessExit(ProcessExit* replacement)
{
    ProcessExitSlot::set(replacement);
}

// A replacement message box, when set, answers instead of a real modal box.
int MsgBox(const QString& text, int style)
{
    return Services::messageBoxes().show(text, style);
}

} // namespace platform
