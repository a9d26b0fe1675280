#pragma once

#include <QIcon>

namespace resources {

// The program icon in all the sizes it is drawn in.
QIcon programIcon();

} // namespace resources
