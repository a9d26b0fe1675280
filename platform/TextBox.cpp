#include "platform/TextBox.h"

#include "platform/Fonts.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <limits>

namespace platform {
namespace {

// Below this length the toolkit's own drawing costs next to nothing.
constexpr qsizetype LongText = 2000;

} // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    // The line control, a plain object the box owns, runs the cursor's blink timer.
    for (QObject* child : children()) {
        if (!child->isWidgetType()) {
            child->installEventFilter(this);
        }
    }
    connect(this, &QLineEdit::textChanged, this, &TextBox::forget);
    connect(this, &QLineEdit::cursorPositionChanged, this, &TextBox::forget);
    connect(this, &QLineEdit::selectionChanged, this, &TextBox::forget);
}

TextBox::Look TextBox::look() const
{
    return {size(),       palette().cacheKey(), alignment(),      echoMode(), hasFrame(),
            isReadOnly(), hasFocus(),           isActiveWindow(), isEnabled()};
}

bool TextBox::isLong() const
{
    return text().size() >= LongText;
}

void TextBox::forget()
{
    phases_ = {};
}

bool TextBox::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Paint:
    case QEvent::Timer:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
        break;
    default:
        // Keys, clicks, focus, input methods, style and size: anything may change the picture.
        forget();
        break;
    }
    return QLineEdit::event(event);
}

bool TextBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Timer || keeping_) {
        return QLineEdit::eventFilter(watched, event);
    }
    // The blink: the control turns the cursor on or off and asks for its place to be redrawn.
    watched->event(event);
    ++blinks_;
    keepPhase();
    return true;
}

// Draws the box as it is now, in the blink's current phase, for the coming repaints of this
// phase; outside of any paint event, as the toolkit draws one widget at a time.
void TextBox::keepPhase()
{
    if (!isLong() || !isVisible() || look() != lookOfPhases_) {
        forget();
        lookOfPhases_ = look();
        if (!isLong() || !isVisible()) {
            return;
        }
    }
    QPixmap& phase = phases_.at(static_cast<std::size_t>(blinks_ % 2));
    if (!phase.isNull()) {
        return;
    }
    const qreal ratio = devicePixelRatio();
    QPixmap picture(size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    keeping_ = true;
    render(&picture, QPoint(), QRegion(), {});
    keeping_ = false;
    phase = picture;
}

void TextBox::paintEvent(QPaintEvent* event)
{
    const QPixmap& phase = phases_.at(static_cast<std::size_t>(blinks_ % 2));
    if (keeping_ || phase.isNull() || look() != lookOfPhases_) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, phase);
}

QLineEdit* makeTextBox(QWidget* container, const char* name, QRect rect)
{
    auto* box = new TextBox(container);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(rect);
    box->setFont(verdana(8.25));
    box->setMaxLength(std::numeric_limits<int>::max());
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
    return box;
}

} // namespace platform
