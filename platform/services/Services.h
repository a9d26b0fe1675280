#pragma once

#include "platform/interfaces/Clock.h"
#include "platform/interfaces/MessageBoxes.h"
#include "platform/interfaces/ProcessExit.h"
#include "platform/interfaces/RandomSource.h"
#include "platform/interfaces/SettingsStore.h"
#include "platform/interfaces/UrlOpener.h"

namespace platform {

// Everything that the user sees or that leaves the process goes through these services, so tests
// can put recorders in their place. A null replacement restores the desktop implementation.
class Services
{
public:
    static MessageBoxes& messageBoxes();
    static UrlOpener& urlOpener();
    static Clock& clock();
    static RandomSource& random();
    static SettingsStore& settingsStore();
    static ProcessExit& processExit();

    static void setMessageBoxes(MessageBoxes* replacement);
    static void setUrlOpener(UrlOpener* replacement);
    static void setClock(Clock* replacement);
    static void setRandom(RandomSource* replacement);
    static void setSettingsStore(SettingsStore* replacement);
    static void setProcessExit(ProcessExit* replacement);
};

// Shows a modal message box with the application title and returns the answer.
int MsgBox(const QString& text, int style);

} // namespace platform
