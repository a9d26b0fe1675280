/*
 * Builds the design face at a fractional point size, optionally bold.
 */
#include "platform/Fonts.h"

namespace platform {

QFont verdana(double pointSize, bool bold)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace platform
