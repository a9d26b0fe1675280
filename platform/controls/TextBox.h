#pragma once

#include <QEvent>
#include <QLineEdit>
#include <QMargins>
#include <QPixmap>
#include <QRect>
#include <array>
#include <optional>

namespace platform {

class CursorHidingStyle;

// A single-line text box as the forms were designed with it: the design face at 8.25 pt, black
// text, and whatever is typed or pasted kept whole, however long.
//
// The toolkit's box measures and lays out its whole text for every repaint: for the blink of the
// text cursor and for the loss of the focus too. With a text of many thousand characters that is
// a large part of a core spent on an idle window, and a long wait when a click elsewhere takes
// the focus away. So for a long text the box keeps pictures of itself: as it shows now, in the
// blink's other phase and without the focus. It draws the first when something about it changes
// and the others as soon as the program is idle, and shows them until anything changes again.
class TextBox final : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void initStyleOption(QStyleOptionFrame* option) const override;

private:
    // What a picture depends on besides the text, the cursor and the selection, whose changes are
    // signalled: everything the box's drawing reads that can change with no more than update().
    struct Look
    {
        QSize size;
        qreal pixelRatio = 1;
        qint64 palette = 0;
        Qt::Alignment alignment;
        QMargins textMargins;
        Qt::CursorMoveStyle cursorMoveStyle = Qt::LogicalMoveStyle;
        EchoMode echoMode = Normal;
        bool frame = false;
        bool readOnly = false;
        bool focus = false;
        bool active = false;
        bool enabled = false;
        bool hover = false;
        bool operator==(const Look&) const = default;
    };

    // A picture of the box, kept with the look it was drawn in.
    struct Picture
    {
        QPixmap pixmap;
        Look look;
        bool shows(const Look& now) const { return !pixmap.isNull() && look == now; }
    };

    // The blink's two phases, by the number of blinks even or odd.
    enum class Phase { Even, Odd };

    // Events after which the kept pictures still show the box as it is.
    static bool keepsPictures(QEvent::Type type);

    Look look() const;
    bool isLong() const;
    Phase phaseNow() const;
    Picture& phasePicture(Phase phase) { return phases_.at(phase == Phase::Even ? 0 : 1); }
    const Picture& phasePicture(Phase phase) const
    {
        return phases_.at(phase == Phase::Even ? 0 : 1);
    }
    void textChanges();
    void forget();
    void forgetPhases();
    // The kept picture of the box as it looks now; null when there is none.
    const Picture* pictureForNow() const;
    // Draws that picture unless it is kept already.
    void keepPictureForNow();
    void forgetPhasesOfOtherLooks(const Look& now);
    QPixmap drawn(bool withoutFocus, bool withoutCursor);
    bool canHideCursor() const;
    void drawSoon();
    void drawWhileIdle();
    void blinkStartsOver();

    std::array<Picture, 2> phases_;
    Picture unfocused_;
    int blinks_ = 0;
    // Which phase shows no cursor, once known.
    std::optional<Phase> phaseWithoutCursor_;
    // The box's style, which draws it without its cursor on request; none while the box has a
    // style of someone else's.
    CursorHidingStyle* cursorHiding_ = nullptr;
    bool rightToLeftParts_ = false;
    bool drawing_ = false;
    bool drawingWithoutFocus_ = false;
    bool drawingDue_ = false;
};

QLineEdit* makeTextBox(QWidget* container, const char* name, QRect rect);

} // namespace platform
