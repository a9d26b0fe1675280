#include "app/modStartUp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    modStartUp::RunStartUp();
    return QApplication::exec();
}
