#pragma once

#include <QFont>
#include <QString>

namespace platform {

// A sans-serif family as the windows ask for it: the family itself where it is installed,
// otherwise the desktop's sans-serif face, which is where fontconfig sends a missing sans-serif
// family anyway. Asking for that face directly spares the toolkit a fallback search of its own
// for the missing name (a few million instructions at start-up), and the menus' default font
// shares the search already made for the sans-serif face.
QString sansSerifFamily(const QString& family);

// The size the windows' ordinary text was designed in: captions, labels, buttons and boxes.
inline constexpr double TextPoints = 8.25;

// The face the windows were designed in, at the given size; where it is not installed, the
// closest sans-serif face stands in.
QFont verdana(double pointSize = TextPoints, bool bold = false);

} // namespace platform
