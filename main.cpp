#include "app/modStartUp.h"
#include "platform/session/ApplicationIdentity.h"
#include "platform/session/FontConfigPreload.h"
#include "platform/session/GraphicalDisplay.h"
#include "platform/session/QuietMessages.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    // Asked for a display where there is none, the toolkit aborts with advice that does not help.
    const char* program = argc > 0 ? argv[0] : "tarvo-viziv-ezezu-ruvera-dezaze";
    const platform::DisplaySettings display = platform::currentDisplaySettings(argc, argv);
    if (platform::lacksGraphicalDisplay(display)) {
        std::fputs(platform::noGraphicalDisplayMessage(program).c_str(), stderr);
        return 1;
    }
    // The toolkit looks at the runtime folder while it starts, and complains of one that is unset
    // or not the user's alone; the program checks that folder itself and does without it.
    platform::QuietMessages::quietRuntimeFolderWarnings();
    // A display that is named but cannot be reached is only found out by connecting to it.
    platform::QuietMessages::holdStartUpMessages(
        QByteArray(platform::unreachableX11DisplayWarning),
        platform::unreachableDisplayMessage(program, platform::x11DisplayName(display)));
    // The font configuration is read on another core while the application connects to the display.
    platform::FontConfigPreload fontConfig;
    QApplication application(argc, argv);
    platform::QuietMessages::releaseStartUpMessages();
    platform::announceApplicationIdentity();
    fontConfig.wait();
    modStartUp::RunStartUp();
    return QApplication::exec();
}
