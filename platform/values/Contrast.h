#pragma once

#include <QColor>

namespace platform {

// Relative luminance of an sRGB colour (0 for black, 1 for white), as the WCAG contrast rules
// define it.
double relativeLuminance(const QColor& colour);

// How far apart two colours are for the eye: from 1 (the same) to 21 (black against white).
// Marks that must be seen, like a focus ring, want at least 3.
double contrastRatio(const QColor& first, const QColor& second);

} // namespace platform
