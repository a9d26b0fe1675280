/*
 * Computes the WCAG relative luminance of a colour and the contrast ratio of two colours from
 * their sRGB channels.
 */
#include "platform/values/Contrast.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

double linear(double channel)
{
    // Undoes the sRGB gamma: 0.5 gives (0.555 / 1.055)^2.4 ≈ 0.214.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& first, const QColor& second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // The +0.05 keeps black finite: white on black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace platform
