#include "app/modStartUp.h"
#include "platform/ApplicationIdentity.h"
#include "platform/FontConfigPreload.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The font configuration is read on another core while the application connects to the display.
    platform::FontConfigPreload fontConfig;
    QApplication application(argc, argv);
    platform::announceApplicationIdentity();
    fontConfig.wait();
    modStartUp::RunStartUp();
    return QApplication::exec();
}
