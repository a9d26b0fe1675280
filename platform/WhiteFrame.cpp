#include "platform/WhiteFrame.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

namespace platform {
namespace {

const QColor BorderColour(0xb8, 0xb8, 0xb8);
constexpr int Radius = 3;
constexpr int CaptionIndent = 8;
constexpr int CaptionPadding = 3;
constexpr double CaptionBandInLines = 0.8;

// The white inside: the rounded outline traced through the middle of the one-pixel border.
QPainterPath insideOutline(const QRectF& border)
{
    constexpr double Half = 0.5;
    constexpr double Diameter = 2 * Radius - 1;
    const double left = border.x() + Half;
    const double top = border.y() + Half;
    const double right = border.x() + border.width() - Half;
    const double bottom = border.y() + border.height() - Half;
    QPainterPath path;
    path.moveTo(border.x() + Radius, top);
    path.lineTo(border.x() + border.width() - Radius, top);
    path.arcTo(right - Diameter, top, Diameter, Diameter, 90, -90);
    path.lineTo(right, border.y() + border.height() - Radius);
    path.arcTo(right - Diameter, bottom - Diameter, Diameter, Diameter, 0, -90);
    path.lineTo(border.x() + Radius, bottom);
    path.arcTo(left, bottom - Diameter, Diameter, Diameter, 270, -90);
    path.lineTo(left, border.y() + Radius);
    path.arcTo(left, top, Diameter, Diameter, 180, -90);
    path.closeSubpath();
    return path;
}

// Each side is a one-pixel strip between the corners; each corner is an eighth of a circle drawn
// from either side it joins.
void drawBorder(QPainter& painter, const QRectF& border)
{
    constexpr double Diameter = 2 * Radius - 1;
    constexpr int Eighth = 45 * 16;
    const double left = border.x();
    const double top = border.y();
    const double right = border.x() + border.width();
    const double bottom = border.y() + border.height();
    QPen pen(BorderColour, 1, Qt::SolidLine, Qt::SquareCap);
    const auto strip = [&](const QRectF& rect) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(BorderColour);
        painter.drawRect(rect);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
    };
    const auto arc = [&](double x, double y, int start, int span) {
        painter.drawArc(QRectF(x + 0.5, y + 0.5, Diameter, Diameter), start, span);
    };
    // Bottom, right, left, top: the order decides which side's corner lies on top.
    strip(QRectF(left + Radius, bottom - 1, border.width() - 2 * Radius, 1));
    arc(left, bottom - 2 * Radius, -2 * Eighth, -Eighth);
    arc(right - 2 * Radius, bottom - 2 * Radius, -2 * Eighth, Eighth);
    strip(QRectF(right - 1, top + Radius, 1, border.height() - 2 * Radius));
    arc(right - 2 * Radius, top, Eighth, -Eighth);
    arc(right - 2 * Radius, bottom - 2 * Radius, 7 * Eighth, Eighth);
    strip(QRectF(left, top + Radius, 1, border.height() - 2 * Radius));
    arc(left, top, 3 * Eighth, Eighth);
    arc(left, bottom - 2 * Radius, 4 * Eighth, Eighth);
    strip(QRectF(left + Radius, top, border.width() - 2 * Radius, 1));
    arc(left, top, 3 * Eighth, -Eighth);
    arc(right - 2 * Radius, top, Eighth, Eighth);
}

} // namespace

WhiteFrame::WhiteFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent)
{
    // The controls inside keep the application's window colour, whatever the colour around the
    // frame: styles shade buttons and boxes from it.
    QPalette own = palette();
    const QPalette application = QApplication::palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        own.setBrush(group, QPalette::Window, application.brush(group, QPalette::Window));
    }
    setPalette(own);
}

QRect WhiteFrame::borderRect() const
{
    if (title().isEmpty()) {
        return rect();
    }
    // Measured in lines of the application's font, whatever the caption's own font.
    const int band = qRound(CaptionBandInLines * QFontMetrics(QApplication::font()).height());
    return rect().adjusted(0, band, 0, 0);
}

QRect WhiteFrame::captionBand() const
{
    // Room for the caption and one space more, the text centred in it.
    const int width = fontMetrics().size(Qt::TextShowMnemonic, title() + QLatin1Char(' ')).width();
    return {CaptionIndent, 0, width + 2 * CaptionPadding, fontMetrics().height()};
}

void WhiteFrame::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QRectF border(borderRect());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(insideOutline(border), Qt::white);
    if (title().isEmpty()) {
        drawBorder(painter, border);
        return;
    }
    const QRect band = captionBand();
    painter.save();
    painter.setClipRegion(QRegion(rect()) - band);
    drawBorder(painter, border);
    painter.restore();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(band.adjusted(CaptionPadding, 0, -CaptionPadding, 0),
                     Qt::AlignCenter | Qt::TextShowMnemonic, title());
}

} // namespace platform
