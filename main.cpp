#include "app/modUpdateReminder.h"
#include "platform/ApplicationTitle.h"
#include "platform/Services.h"
#include "resources/ProgramIcon.h"
#include "ui/main/frmMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setWindowIcon(resources::programIcon());
    platform::Services::random().seedFromClock();
    // Its prompt, if due, comes before any window of the program is visible.
    modUpdateReminder::RunUpdateReminder();
    frmMain mainWindow;
    mainWindow.show();
    mainWindow.CoBrand_Randomize();
    return QApplication::exec();
}
