/*
 * Shrinks a widget's font in quarter-point steps, no smaller than six points, until its caption
 * fits. The caption is measured on one line, as a wrapped paragraph, or beside a check box's
 * indicator.
 */
#include "platform/values/FitText.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <functional>

namespace platform {
namespace {

constexpr double Step = 0.25;
constexpr double SmallestPointSize = 6.0;

void shrinkWhile(QWidget* widget, const std::function<bool(const QFontMetrics&)>& tooBig)
{
    QFont font = widget->font();
    // The loop stops before a step would go below six points: 6.25 still steps to 6.0, which then
    // stays. A font already under 6.25 points, or with no point size, is kept as is.
    while (font.pointSizeF() - Step >= SmallestPointSize && tooBig(QFontMetrics(font))) {
        font.setPointSizeF(font.pointSizeF() - Step);
    }
    widget->setFont(font);
}

} // namespace

void shrinkFontToFit(QLabel* label)
{
    // The room is measured once; only the font changes inside the loop.
    const int room = label->contentsRect().width();
    const QString text = label->text();
    shrinkWhile(
        label, [&](const QFontMetrics& metrics) { return metrics.horizontalAdvance(text) > room; });
}

void shrinkWrappedFontToFit(QLabel* label)
{
    const QRect room = label->contentsRect();
    const QString text = label->text();
    shrinkWhile(label, [&](const QFontMetrics& metrics) {
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text);
        return needed.height() > room.height();
    });
}

void shrinkFontToFit(QAbstractButton* checkBox)
{
    QStyleOptionButton option;
    option.initFrom(checkBox);
    const QStyle* style = checkBox->style();
    // The room is the button's width minus the indicator and the gap after it. The metrics come
    // from this button's own style.
    const int beside = style->pixelMetric(QStyle::PM_IndicatorWidth, &option, checkBox) +
                       style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, checkBox);
    const int room = checkBox->width() - beside;
    const QString text = checkBox->text();
    shrinkWhile(checkBox, [&](const QFontMetrics& metrics) {
        return metrics.horizontalAdvance(text) > room;
    });
}

} // namespace platform
