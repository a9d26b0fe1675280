#include "platform/windows/TitleBar.h"

#include "platform/values/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QtMath>
#include <algorithm>
#include <array>

namespace platform {
namespace {

// The icon, minimise, maximise and close buttons, with room between them and the title.
constexpr int ButtonsBesideTitle = 5;
constexpr int PaddingAroundTitle = 8;

// The desktop's title font and its ordinary font, both in bold: which of them a window manager
// takes is its own affair.
std::array<QFont, 2> candidateFonts()
{
    std::array<QFont, 2> fonts{QFontDatabase::systemFont(QFontDatabase::TitleFont),
                               QApplication::font()};
    for (QFont& font : fonts) {
        font.setBold(true);
    }
    return fonts;
}

// A font given in pixels is taken at the 96 dots per inch the windows were designed for.
qreal pointSizeOf(const QFont& font)
{
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
}

} // namespace

int titleBarHeight()
{
    // The design face's line, which the windows have measured already, scaled to the larger of
    // the two fonts: measuring a font of its own would cost each start some 5 million
    // instructions, a twentieth of all it takes, for a figure that is an estimate anyway.
    qreal points = 0;
    for (const QFont& font : candidateFonts()) {
        points = std::max(points, pointSizeOf(font));
    }
    const QFont design = verdana(TextPoints);
    return qCeil(QFontMetricsF(design).height() * points / TextPoints) + PaddingAroundTitle;
}

int titleBarWidth(const QString& title)
{
    int text = 0;
    for (const QFont& font : candidateFonts()) {
        text = std::max(text, QFontMetrics(font).horizontalAdvance(title));
    }
    return text + ButtonsBesideTitle * titleBarHeight();
}

} // namespace platform
