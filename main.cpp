#include "app/modStartUp.h"
#include "platform/ApplicationIdentity.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    platform::announceApplicationIdentity();
    modStartUp::RunStartUp();
    return QApplication::exec();
}
