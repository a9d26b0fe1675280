#include "platform/controls/FocusRing.h"

#include "platform/values/Contrast.h"
#include "platform/values/DesignPalette.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <utility>

namespace platform {
namespace {

const QColor Yellow(255, 255, 0);

// The part of the control that can be seen: the frames it lies in cut off whatever of it lies
// outside them.
QRect visiblePart(const QWidget* control, const QWidget* window)
{
    QRect part(control->mapTo(window, QPoint(0, 0)), control->size());
    for (const QWidget* parent = control->parentWidget(); parent != nullptr;
         parent = parent->parentWidget()) {
        part &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
        if (parent == window) {
            break;
        }
    }
    return part;
}

QColor backgroundOf(const QWidget* control)
{
    const QWidget* behind = control->parentWidget();
    return behind->palette().color(behind->backgroundRole());
}

} // namespace

FocusRing::FocusRing(QWidget* window) : QFocusFrame(window)
{
    setObjectName(QStringLiteral("focusRing"));
    hide();
    window->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &FocusRing::follow);
}

QColor FocusRing::colourOn(const QColor& background)
{
    return contrastRatio(DarkBlue, background) >= contrastRatio(Yellow, background) ? DarkBlue
                                                                                    : Yellow;
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    // The window comes and goes out of use with its activation. The control, or a frame it lies
    // in, may move or change size after it took the focus, as a layout settles.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        follow();
        break;
    default:
        break;
    }
    return QFocusFrame::eventFilter(watched, event);
}

void FocusRing::watch(QWidget* control)
{
    QWidget* window = parentWidget();
    for (const QPointer<QWidget>& widget : std::as_const(watched_)) {
        if (widget != nullptr && widget != window) {
            widget->removeEventFilter(this);
        }
    }
    watched_.clear();
    disconnect(menuMoves_);
    if (auto* bar = qobject_cast<QMenuBar*>(control)) {
        menuMoves_ = connect(bar, &QMenuBar::hovered, this, &FocusRing::follow);
    }
    for (QWidget* widget = control; widget != nullptr && widget != window;
         widget = widget->parentWidget()) {
        widget->installEventFilter(this);
        watched_.append(widget);
    }
}

void FocusRing::follow()
{
    QWidget* window = parentWidget();
    QWidget* focused = window->focusWidget();
    if (focused != target_) {
        watch(focused != nullptr && focused->window() == window ? focused : nullptr);
    }
    // Only the active window shows its focus: that is where the keys go.
    if (focused == nullptr || focused == window || focused->window() != window ||
        !focused->isVisible() || !window->isActiveWindow()) {
        target_ = nullptr;
        hide();
        return;
    }
    if (auto* bar = qobject_cast<QMenuBar*>(focused)) {
        QAction* menu = bar->activeAction();
        const QRect title =
            menu == nullptr
                ? QRect()
                : bar->actionGeometry(menu).translated(bar->mapTo(window, QPoint(0, 0))) &
                      visiblePart(bar, window);
        place(focused, title, title.adjusted(Width, Width, -Width, -Width),
              bar->palette().color(bar->backgroundRole()));
        return;
    }
    const QRect control = visiblePart(focused, window);
    place(focused, control.adjusted(-Width, -Width, Width, Width), control, backgroundOf(focused));
}

void FocusRing::place(QWidget* target, const QRect& outer, const QRect& inner,
                      const QColor& background)
{
    if (inner.isEmpty()) {
        // The control lies where nothing of it can be seen.
        target_ = nullptr;
        hide();
        return;
    }
    const QRegion ring = (QRegion(outer) - QRegion(inner)) & parentWidget()->rect();
    target_ = target;
    colour_ = colourOn(background);
    setGeometry(outer);
    setMask(ring.translated(-outer.topLeft()));
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent* event)
{
    static_cast<void>(event);
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
}

} // namespace platform
