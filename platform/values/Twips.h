#pragma once

#include <QRect>

namespace platform {

// Layout is designed in twips (1/1440 inch): 15 twips are one pixel at 96 dpi. Larger logical
// dpi settings scale the whole layout alike.
int twipsToPixels(int twips);
QRect twipsRect(int left, int top, int width, int height);

} // namespace platform
