#include "platform/controls/WhiteFrame.h"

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

// An eighth of the circle of diameter 2 * Radius - 1 as one cubic curve: start, two control points
// and end, measured from the top left of the circle's square. These are the very points that
// QPainter::drawArc computes for these arcs; it gets there through the sine of 45 degrees, and the
// sine alone brings a quarter of a megabyte of the maths library into memory.
struct Eighth
{
    QPointF start;
    QPointF control1;
    QPointF control2;
    QPointF end;
};

constexpr Eighth BottomLeftFromBottom{{2.5, 5},
                                      {1.8096440627519694, 5},
                                      {1.1846440627535662, 4.7201779686265963},
                                      {0.73223304705862824, 4.2677669529336271}};
constexpr Eighth BottomRightFromBottom{{2.5, 5},
                                       {3.1903559372480306, 5},
                                       {3.8153559372464341, 4.7201779686265963},
                                       {4.267766952933628, 4.267766952941372}};
constexpr Eighth TopRightFromRight{{4.267766952941372, 0.73223304706637249},
                                   {4.7201779686234033, 1.1846440627464339},
                                   {5, 1.8096440627480304},
                                   {5, 2.5}};
constexpr Eighth BottomRightFromRight{{4.267766952933628, 4.267766952941372},
                                      {4.7201779686234033, 3.8153559372535661},
                                      {5, 3.1903559372519696},
                                      {5, 2.5}};
constexpr Eighth TopLeftFromLeft{{0.73223304706637182, 0.73223304705862802},
                                 {0.27982203137659661, 1.1846440627464339},
                                 {0, 1.8096440627480304},
                                 {0, 2.5}};
constexpr Eighth BottomLeftFromLeft{{0, 2.5},
                                    {0, 3.1903559372480306},
                                    {0.27982203137340339, 3.8153559372464341},
                                    {0.73223304705862824, 4.2677669529336271}};
constexpr Eighth TopLeftFromTop{{0.73223304706637182, 0.73223304705862802},
                                {1.1846440627464339, 0.27982203137659661},
                                {1.8096440627480304, 0},
                                {2.5, 0}};
constexpr Eighth TopRightFromTop{{4.267766952941372, 0.73223304706637249},
                                 {3.8153559372535661, 0.27982203137659661},
                                 {3.1903559372519696, 0},
                                 {2.5, 0}};

// Each side is a one-pixel strip between the corners; each corner is two eighths of a circle, one
// drawn from either side it joins.
void drawBorder(QPainter& painter, const QRectF& border)
{
    const double left = border.x();
    const double top = border.y();
    const double right = border.x() + border.width();
    const double bottom = border.y() + border.height();
    const QPen pen(BorderColour, 1, Qt::SolidLine, Qt::SquareCap);
    const auto strip = [&](const QRectF& rect) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(BorderColour);
        painter.drawRect(rect);
    };
    // The circle's square lies half a pixel inside the border's corner.
    const auto arc = [&](double x, double y, const Eighth& eighth) {
        const QPointF origin(x + 0.5, y + 0.5);
        QPainterPath path(origin + eighth.start);
        path.cubicTo(origin + eighth.control1, origin + eighth.control2, origin + eighth.end);
        painter.strokePath(path, pen);
    };
    // Bottom, right, left, top: the order decides which side's corner lies on top.
    strip(QRectF(left + Radius, bottom - 1, border.width() - 2 * Radius, 1));
    arc(left, bottom - 2 * Radius, BottomLeftFromBottom);
    arc(right - 2 * Radius, bottom - 2 * Radius, BottomRightFromBottom);
    strip(QRectF(right - 1, top + Radius, 1, border.height() - 2 * Radius));
    arc(right - 2 * Radius, top, TopRightFromRight);
    arc(right - 2 * Radius, bottom - 2 * Radius, BottomRightFromRight);
    strip(QRectF(left, top + Radius, 1, border.height() - 2 * Radius));
    arc(left, top, TopLeftFromLeft);
    arc(left, bottom - 2 * Radius, BottomLeftFromLeft);
    strip(QRectF(left + Radius, top, border.width() - 2 * Radius, 1));
    arc(left, top, TopLeftFromTop);
    arc(right - 2 * Radius, top, TopRightFromTop);
}

// The one colour the container shows where the frame lies, if it has one.
QColor surroundIn(const QWidget* container)
{
    if (container == nullptr) {
        return {};
    }
    if (qobject_cast<const WhiteFrame*>(container) != nullptr) {
        return Qt::white;
    }
    const QBrush background = container->palette().brush(container->backgroundRole());
    if (container->autoFillBackground() && background.style() == Qt::SolidPattern &&
        background.isOpaque()) {
        return background.color();
    }
    return {};
}

} // namespace

WhiteFrame::WhiteFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent)
{
    takeSurround();
}

bool WhiteFrame::event(QEvent* event)
{
    // The container's colours are settled by the time the frame is first shown.
    if (event->type() == QEvent::Polish || event->type() == QEvent::ParentChange) {
        takeSurround();
    }
    return QGroupBox::event(event);
}

void WhiteFrame::takeSurround()
{
    surround_ = surroundIn(parentWidget());
    // Covering its whole rectangle, the frame spares the toolkit painting what lies beneath.
    setAttribute(Qt::WA_OpaquePaintEvent, surround_.isValid());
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
    if (surround_.isValid()) {
        painter.fillRect(rect(), surround_);
    }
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
