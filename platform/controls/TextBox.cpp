#include "platform/controls/TextBox.h"

#include "platform/controls/CursorHidingStyle.h"
#include "platform/values/Fonts.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTimer>
#include <limits>

namespace platform {
namespace {

// Below this length the toolkit's own drawing costs next to nothing.
constexpr qsizetype LongText = 2000;

// Whether any part of the text may be laid out right to left. The toolkit then marks the cursor
// with an arrow that a cursor of no width still shows.
bool mayRunRightToLeft(QStringView text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        char32_t character = text[at].unicode();
        if (character < 0x80) {
            continue;
        }
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(text[at], text[at + 1]);
            ++at;
        }
        switch (QChar::direction(character)) {
        case QChar::DirL:
        case QChar::DirEN:
        case QChar::DirES:
        case QChar::DirET:
        case QChar::DirCS:
        case QChar::DirB:
        case QChar::DirS:
        case QChar::DirWS:
        case QChar::DirON:
        case QChar::DirNSM:
        case QChar::DirBN:
            break;
        default:
            return true;
        }
    }
    return false;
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
    connect(this, &QLineEdit::textChanged, this, &TextBox::textChanges);
    connect(this, &QLineEdit::cursorPositionChanged, this, &TextBox::forget);
    connect(this, &QLineEdit::selectionChanged, this, &TextBox::forget);
}

TextBox::Look TextBox::look() const
{
    // Styles that draw the box differently under the mouse ask for hover events.
    const bool hover = testAttribute(Qt::WA_Hover) && underMouse();
    return {size(),        devicePixelRatio(), palette().cacheKey(), alignment(),
            textMargins(), cursorMoveStyle(),  echoMode(),           hasFrame(),
            isReadOnly(),  hasFocus(),         isActiveWindow(),     isEnabled(),
            hover};
}

bool TextBox::isLong() const
{
    return text().size() >= LongText;
}

TextBox::Phase TextBox::phaseNow() const
{
    return blinks_ % 2 == 0 ? Phase::Even : Phase::Odd;
}

void TextBox::textChanges()
{
    forget();
    rightToLeftParts_ = isLong() && mayRunRightToLeft(text());
    // The first long text brings the style that can leave the cursor out. A box that has a style
    // of someone else's (a style sheet, one set on it) keeps it, and draws its pictures only as
    // they are shown: without the focus once the focus has left.
    if (cursorHiding_ == nullptr && isLong() && style() == QApplication::style()) {
        if (QStyle* base = QStyleFactory::create(style()->name())) {
            cursorHiding_ = new CursorHidingStyle(base);
            cursorHiding_->setParent(this);
            setStyle(cursorHiding_);
        }
    }
}

void TextBox::forget()
{
    forgetPhases();
    unfocused_ = {};
}

void TextBox::forgetPhases()
{
    phases_ = {};
    phaseWithoutCursor_.reset();
}

bool TextBox::keepsPictures(QEvent::Type type)
{
    switch (type) {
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
    case QEvent::MetaCall:
    case QEvent::FocusOut:
        // The focus and the hover are part of each picture's look.
        return true;
    default:
        return false;
    }
}

bool TextBox::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const bool handled = QLineEdit::event(event);
        // A key the box takes starts the blink over with the cursor shown.
        if (event->isAccepted()) {
            blinkStartsOver();
        }
        return handled;
    }
    case QEvent::Show:
        // The window the box shows in tells it when it is about to repaint.
        window()->installEventFilter(this);
        forget();
        break;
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
        forgetPhases();
        break;
    default:
        // Style, font, colours, size, input methods, dragging: anything else may change the
        // picture.
        if (!keepsPictures(event->type())) {
            forget();
        }
        break;
    }
    return QLineEdit::event(event);
}

bool TextBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window() && event->type() == QEvent::UpdateRequest) {
        // The window is about to repaint what changed: the box's picture is drawn first, outside
        // the painting, so that the painting only shows it.
        if (!drawing_ && isLong() && isVisible() && !size().isEmpty()) {
            keepPictureForNow();
            drawSoon();
        }
        return false;
    }
    if (event->type() != QEvent::Timer || drawing_ || watched == window()) {
        return QLineEdit::eventFilter(watched, event);
    }
    // The blink: the control turns the cursor on or off and asks for its place to be redrawn,
    // which shows the picture of the other phase.
    watched->event(event);
    ++blinks_;
    return true;
}

void TextBox::initStyleOption(QStyleOptionFrame* option) const
{
    QLineEdit::initStyleOption(option);
    if (drawingWithoutFocus_) {
        option->state &= ~QStyle::State_HasFocus;
    }
}

bool TextBox::canHideCursor() const
{
    return cursorHiding_ != nullptr && style() == cursorHiding_ && !rightToLeftParts_;
}

// The box as it is now, in the blink's current phase unless the cursor is left out; drawn apart
// from the screen, as the toolkit draws one widget at a time.
QPixmap TextBox::drawn(bool withoutFocus, bool withoutCursor)
{
    const qreal ratio = devicePixelRatio();
    QPixmap picture(size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    drawing_ = true;
    drawingWithoutFocus_ = withoutFocus;
    const bool hidesCursor = withoutCursor && cursorHiding_ != nullptr;
    if (hidesCursor) {
        cursorHiding_->setHidesCursor(true);
    }
    render(&picture, QPoint(), QRegion(), {});
    if (hidesCursor) {
        cursorHiding_->setHidesCursor(false);
    }
    drawingWithoutFocus_ = false;
    drawing_ = false;
    return picture;
}

const TextBox::Picture* TextBox::pictureForNow() const
{
    const Look now = look();
    const Picture& kept = now.focus ? phasePicture(phaseNow()) : unfocused_;
    return kept.shows(now) ? &kept : nullptr;
}

void TextBox::keepPictureForNow()
{
    const Look now = look();
    if (!now.focus) {
        if (!unfocused_.shows(now)) {
            unfocused_ = {drawn(false, false), now};
        }
        return;
    }
    forgetPhasesOfOtherLooks(now);
    Picture& shown = phasePicture(phaseNow());
    if (!shown.shows(now)) {
        shown = {drawn(false, false), now};
    }
}

void TextBox::forgetPhasesOfOtherLooks(const Look& now)
{
    // What was learnt of the blink holds only within one look.
    for (const Picture& phase : phases_) {
        if (!phase.pixmap.isNull() && phase.look != now) {
            forgetPhases();
            return;
        }
    }
}

void TextBox::drawSoon()
{
    if (!drawingDue_) {
        drawingDue_ = true;
        QTimer::singleShot(0, this, &TextBox::drawWhileIdle);
    }
}

// One picture the box may show next, drawn while nothing else waits, most wanted first: without
// the focus, which a click on a button shows; the picture it shows now; the blink's other phase.
void TextBox::drawWhileIdle()
{
    drawingDue_ = false;
    // A box on a hidden page is not drawn at all.
    if (!isLong() || !isVisible() || size().isEmpty()) {
        return;
    }
    const Look now = look();
    Look without = now;
    without.focus = false;
    if (now.focus && canHideCursor() && !unfocused_.shows(without)) {
        unfocused_ = {drawn(true, true), without};
        drawSoon();
        return;
    }
    const Picture* kept = pictureForNow();
    if (kept == nullptr) {
        keepPictureForNow();
        drawSoon();
        return;
    }
    if (now.focus && !phaseWithoutCursor_ && canHideCursor()) {
        QPixmap bare = drawn(false, true);
        const Phase shown = phaseNow();
        const Phase other = shown == Phase::Even ? Phase::Odd : Phase::Even;
        // The phase shown either has the cursor, and the bare picture is the other phase, or is
        // the bare picture itself.
        if (bare.toImage() == kept->pixmap.toImage()) {
            phaseWithoutCursor_ = shown;
        } else {
            phaseWithoutCursor_ = other;
            phasePicture(other) = {std::move(bare), now};
        }
    }
}

void TextBox::blinkStartsOver()
{
    if (!phaseWithoutCursor_) {
        phases_ = {};
        return;
    }
    // The next blink count shows the cursor: the phase other than the one without it.
    blinks_ = *phaseWithoutCursor_ == Phase::Even ? 1 : 0;
}

void TextBox::paintEvent(QPaintEvent* event)
{
    const Picture* kept = nullptr;
    if (!drawing_ && isLong()) {
        if (hasFocus()) {
            forgetPhasesOfOtherLooks(look());
        }
        kept = pictureForNow();
    }
    if (kept == nullptr) {
        // The toolkit draws the box while it paints the window; the pictures follow when idle.
        QLineEdit::paintEvent(event);
        if (!drawing_ && isLong()) {
            drawSoon();
        }
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, kept->pixmap);
}

QLineEdit* makeTextBox(QWidget* container, const char* name, QRect rect)
{
    auto* box = new TextBox(container);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(rect);
    box->setFont(verdana());
    box->setMaxLength(std::numeric_limits<int>::max());
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
    return box;
}

} // namespace platform
