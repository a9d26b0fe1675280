/*
 * Keeps one process-wide slot per service, each holding a built-in default and an optional
 * replacement. The Services getters return the replacement when one is set and the default
 * otherwise, and the setters put a replacement in or take it out. Each default is built on the
 * first call to its slot function, so nothing is constructed until that service is first asked for
 * or replaced.
 */
#include "platform/Services.h"

#include "platform/ClockSeededRandom.h"
#include "platform/DesktopUrlOpener.h"
#include "platform/ImmediateProcessExit.h"
#include "platform/QtMessageBoxes.h"
#include "platform/QtSettingsStore.h"
#include "platform/SystemClock.h"

namespace platform {
namespace {

// The slot never owns the replacement: the caller must keep it alive while it is set, and passing
// nullptr brings the default back.
template <typename Interface, typename Default> class Slot
{
public:
    Interface& get() { return replacement_ != nullptr ? *replacement_ : fallback_; }
    void set(Interface* replacement) { replacement_ = replacement; }

private:
    Default fallback_;
    Interface* replacement_ = nullptr;
};

// A function-local static, built on the first call and kept until the program ends.
Slot<MessageBoxes, QtMessageBoxes>& messageBoxSlot()
{
    static Slot<MessageBoxes, QtMessageBoxes> slot;
    return slot;
}

Slot<UrlOpener, DesktopUrlOpener>& urlOpenerSlot()
{
    static Slot<UrlOpener, DesktopUrlOpener> slot;
    return slot;
}

Slot<Clock, SystemClock>& clockSlot()
{
    static Slot<Clock, SystemClock> slot;
    return slot;
}

Slot<RandomSource, ClockSeededRandom>& randomSlot()
{
    static Slot<RandomSource, ClockSeededRandom> slot;
    return slot;
}

Slot<SettingsStore, QtSettingsStore>& settingsStoreSlot()
{
    static Slot<SettingsStore, QtSettingsStore> slot;
    return slot;
}

Slot<ProcessExit, ImmediateProcessExit>& processExitSlot()
{
    static Slot<ProcessExit, ImmediateProcessExit> slot;
    return slot;
}

} // namespace

MessageBoxes& Services::messageBoxes()
{
    return messageBoxSlot().get();
}
UrlOpener& Services::urlOpener()
{
    return urlOpenerSlot().get();
}
Clock& Services::clock()
{
    return clockSlot().get();
}
RandomSource& Services::random()
{
    return randomSlot().get();
}

SettingsStore& Services::settingsStore()
{
    return settingsStoreSlot().get();
}

ProcessExit& Services::processExit()
{
    return processExitSlot().get();
}

void Services::setMessageBoxes(MessageBoxes* replacement)
{
    messageBoxSlot().set(replacement);
}
void Services::setUrlOpener(UrlOpener* replacement)
{
    urlOpenerSlot().set(replacement);
}
void Services::setClock(Clock* replacement)
{
    clockSlot().set(replacement);
}
void Services::setRandom(RandomSource* replacement)
{
    randomSlot().set(replacement);
}

void Services::setSettingsStore(SettingsStore* replacement)
{
    settingsStoreSlot().set(replacement);
}

void Services::setProcessExit(ProcessExit* replacement)
{
    processExitSlot().set(replacement);
}

// Goes through whichever message box service is current, so a replacement set earlier also answers
// here.
int MsgBox(const QString& text, int style)
{
    return Services::messageBoxes().show(text, style);
}

} // namespace platform
