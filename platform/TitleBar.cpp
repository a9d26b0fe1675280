#include "platform/TitleBar.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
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

} // namespace

QFont titleBarFont()
{
    const auto fonts = candidateFonts();
    return QFontMetrics(fonts[0]).height() >= QFontMetrics(fonts[1]).height() ? fonts[0] : fonts[1];
}

int titleBarHeight()
{
    return QFontMetrics(titleBarFont()).height() + PaddingAroundTitle;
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
