#include "platform/values/DesignPalette.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QWidget>

namespace platform {
namespace {

constexpr auto EveryRole = ~QPalette::ResolveMask(0);

QPalette designPalette(const QColor& background)
{
    // The standard palette of a style is its own light scheme, whatever the desktop asks for.
    QPalette palette = QApplication::style()->standardPalette();
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
    }
    return palette;
}

// The widget keeps the colours it was given itself and takes the design's for every other role,
// all of them marked as its own: nothing is left to come from the desktop.
void fixPalette(QWidget* widget, const QPalette& design)
{
    QPalette palette = widget->palette().resolve(design);
    palette.setResolveMask(EveryRole);
    widget->setPalette(palette);
}

} // namespace

void applyDesignPalette(QWidget* form, const QColor& background)
{
    const QPalette design = designPalette(background);
    QPalette formPalette = design;
    formPalette.setResolveMask(EveryRole);
    form->setPalette(formPalette);
    form->setAttribute(Qt::WA_WindowPropagation, true);
    // Controls under a style sheet take their colours from the application, not from the form,
    // so each control gets the full palette of its own.
    for (QWidget* control : form->findChildren<QWidget*>()) {
        if (!control->isWindow()) {
            fixPalette(control, design);
        }
    }
}

} // namespace platform
