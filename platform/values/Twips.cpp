/*
 * Converts layout twips to pixels at the primary screen's logical dpi, falling back to 96 when
 * there is no screen or no usable dpi.
 */
#include "platform/values/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace platform {
namespace {

constexpr double TwipsPerInch = 1440.0;
constexpr double DesignDpi = 96.0;

double logicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInch() : DesignDpi;
    return dpi > 0 ? dpi : DesignDpi;
}

} // namespace

int twipsToPixels(int twips)
{
    // Rounds to the nearest pixel: 1440 twips gives 96 pixels at 96 dpi, and 7 twips gives 0.47,
    // which rounds to 0.
    return static_cast<int>(std::lround(twips * logicalDpi() / TwipsPerInch));
}

QRect twipsRect(int left, int top, int width, int height)
{
    // Each value is rounded on its own, so an edge may land one pixel off its neighbour's.
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

} // namespace platform
