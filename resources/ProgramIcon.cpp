#include "resources/ProgramIcon.h"

#include <QtGlobal>

// Resources compiled into a static library are registered only when asked for by name, and the
// request has to come from outside any namespace.
static void registerCompiledResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace resources {

QIcon programIcon()
{
    static const bool registered = (registerCompiledResources(), true);
    static_cast<void>(registered);
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/program-icon-32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/program-icon-64.png"), QSize(64, 64));
    return icon;
}

} // namespace resources
