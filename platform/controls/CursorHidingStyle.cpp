/*
 * Holds one flag, set by setHidesCursor and read by pixelMetric; every other metric, and the
 * cursor width while the flag is off, comes from the base style.
 */
#include "platform/controls/CursorHidingStyle.h"

namespace platform {

CursorHidingStyle::CursorHidingStyle(QStyle* base) : QProxyStyle(base) {}

void CursorHidingStyle::setHidesCursor(bool hides)
{
    hidesCursor_ = hides;
}

int CursorHidingStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                   const QWidget* widget) const
{
    if (hidesCursor_ && metric == PM_TextCursorWidth) {
        return 0;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace platform
