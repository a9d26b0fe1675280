/*
 * Shrinks a label's font in quarter-point steps, never below 6 pt, until its text fits the label's
 * contents width.
 */
#include "platform/FitText.h"

#include <QFontMetrics>
#include <QLabel>

namespace platform {

void shrinkFontToFit(QLabel* label)
{
    constexpr double Step = 0.25;
    constexpr double SmallestPointSize = 6.0;
    QFont font = label->font();
    const int room = label->contentsRect().width();
    // Starting from 8.25 pt, at most nine steps bring the font down to 6.0.
    while (font.pointSizeF() - Step >= SmallestPointSize &&
           QFontMetrics(font).horizontalAdvance(label->text()) > room) {
        font.setPointSizeF(font.pointSizeF() - Step);
    }
    label->setFont(font);
}

} // namespace platform
