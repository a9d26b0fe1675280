#include "platform/TextBox.h"

#include "platform/Fonts.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionFrame>
#include <limits>

namespace platform {
namespace {

// Below this length the toolkit's own drawing costs next to nothing.
constexpr qsizetype LongText = 2000;

qint64 lightness(const QPixmap& picture, const QRect& area)
{
    const qreal ratio = picture.devicePixelRatio();
    const QImage image = picture.toImage();
    const QRect pixels =
        QRect(area.topLeft() * ratio, area.size() * ratio).intersected(image.rect());
    qint64 sum = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            sum += qGray(image.pixel(x, y));
        }
    }
    return sum;
}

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
    // Styles that draw the box differently under the mouse ask for hover events.
    const bool hover = testAttribute(Qt::WA_Hover) && underMouse();
    return {size(),       palette().cacheKey(), alignment(),      echoMode(),  hasFrame(),
            isReadOnly(), hasFocus(),           isActiveWindow(), isEnabled(), hover};
}

bool TextBox::isLong() const
{
    return text().size() >= LongText;
}

void TextBox::forget()
{
    phases_ = {};
    unfocused_ = QPixmap();
}

bool TextBox::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Paint:
    case QEvent::Timer:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::FocusAboutToChange:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethodQuery:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
    case QEvent::MouseMove:
    case QEvent::ToolTip:
        // The picture stays as it is.
        break;
    case QEvent::KeyPress: {
        const bool handled = QLineEdit::event(event);
        // A key the box takes starts the blink over with the cursor shown.
        if (event->isAccepted()) {
            blinkStartsOver();
        }
        return handled;
    }
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
        // Each starts the blink over with the cursor shown.
        blinkStartsOver();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        // What these change in the text, the cursor or the selection is signalled; the blink
        // may start over.
        phases_ = {};
        break;
    case QEvent::FocusOut:
        // Without the focus the box shows its picture without the focus.
        phases_ = {};
        lookUnfocused_ = look();
        lookUnfocused_.focus = false;
        break;
    default:
        // Style, font, colours, size, input methods, dragging: anything may change the picture.
        forget();
        break;
    }
    return QLineEdit::event(event);
}

bool TextBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Timer || drawing_) {
        return QLineEdit::eventFilter(watched, event);
    }
    // The blink: the control turns the cursor on or off and asks for its place to be redrawn.
    watched->event(event);
    ++blinks_;
    keepPictures();
    return true;
}

void TextBox::initStyleOption(QStyleOptionFrame* option) const
{
    QLineEdit::initStyleOption(option);
    if (drawingWithoutFocus_) {
        option->state &= ~QStyle::State_HasFocus;
    }
}

// The box as it is now, in the blink's current phase; drawn outside of any paint event, as the
// toolkit draws one widget at a time.
QPixmap TextBox::drawn(bool withoutFocus)
{
    const qreal ratio = devicePixelRatio();
    QPixmap picture(size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    drawing_ = true;
    drawingWithoutFocus_ = withoutFocus;
    render(&picture, QPoint(), QRegion(), {});
    drawingWithoutFocus_ = false;
    drawing_ = false;
    return picture;
}

// Which of the two phases leaves the cursor's place lighter, i.e. has no cursor; -1 when they
// cannot be told apart.
int TextBox::phaseWithoutCursor() const
{
    if (phases_[0].isNull() || phases_[1].isNull()) {
        return -1;
    }
    const QRect place = cursorRect();
    const qint64 even = lightness(phases_[0], place);
    const qint64 odd = lightness(phases_[1], place);
    if (even == odd) {
        return -1;
    }
    return even > odd ? 0 : 1;
}

void TextBox::blinkStartsOver()
{
    const int withoutCursor = phaseWithoutCursor();
    if (withoutCursor < 0) {
        phases_ = {};
        return;
    }
    blinks_ = 1 - withoutCursor;
}

void TextBox::keepPictures()
{
    if (!isLong() || !isVisible() || look() != lookOfPhases_) {
        forget();
        lookOfPhases_ = look();
        if (!isLong() || !isVisible()) {
            return;
        }
    }
    const int phase = blinks_ % 2;
    QPixmap& picture = phases_.at(static_cast<std::size_t>(phase));
    if (picture.isNull()) {
        picture = drawn(false);
        return;
    }
    // Without the focus the toolkit draws no cursor, as in this phase, and a plain frame.
    if (hasFocus() && unfocused_.isNull() && phase == phaseWithoutCursor()) {
        unfocused_ = drawn(true);
    }
}

void TextBox::paintEvent(QPaintEvent* event)
{
    const QPixmap* picture = nullptr;
    if (!drawing_ && !unfocused_.isNull() && !hasFocus() && look() == lookUnfocused_) {
        picture = &unfocused_;
    } else if (!drawing_ && look() == lookOfPhases_) {
        picture = &phases_.at(static_cast<std::size_t>(blinks_ % 2));
    }
    if (picture == nullptr || picture->isNull()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, *picture);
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
