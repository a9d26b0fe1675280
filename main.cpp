#include "app/modStartUp.h"
#include "platform/ApplicationIdentity.h"
#include "platform/FontConfigPreload.h"
#include "platform/QuietMessages.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The toolkit looks at the runtime folder while it starts, and complains of one that is unset
    // or not the user's alone; the program checks that folder itself and does without it.
    platform::QuietMessages::quietRuntimeFolderWarnings();
    // The font configuration is read on another core while the application connects to the display.
    platform::FontConfigPreload fontConfig;
    QApplication application(argc, argv);
    platform::announceApplicationIdentity();
    fontConfig.wait();
    modStartUp::RunStartUp();
    return QApplication::exec();
}
