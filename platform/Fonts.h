#pragma once

#include <QFont>

namespace platform {

// The face the windows were designed in; where it is not installed the toolkit substitutes the
// closest sans-serif face.
QFont verdana(double pointSize, bool bold = false);

} // namespace platform
