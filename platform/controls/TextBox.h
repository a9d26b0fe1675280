#pragma once

#include <QLineEdit>
#include <QPixmap>
#include <QRect>
#include <array>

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
    // What the pictures depend on besides the text, the cursor and the selection, whose changes
    // are signalled.
    struct Look
    {
        QSize size;
        qint64 palette = 0;
        Qt::Alignment alignment;
        EchoMode echoMode = Normal;
        bool frame = false;
        bool readOnly = false;
        bool focus = false;
        bool active = false;
        bool enabled = false;
        bool hover = false;
        bool operator==(const Look&) const = default;
    };

    Look look() const;
    bool isLong() const;
    void textChanges();
    void forget();
    QPixmap& pictureSlot();
    void keepPictureShown();
    QPixmap drawn(bool withoutFocus, bool withoutCursor);
    bool canHideCursor() const;
    void drawSoon();
    void drawWhileIdle();
    void blinkStartsOver();

    // The pictures of the blink's two phases, by the number of blinks even or odd.
    std::array<QPixmap, 2> phases_;
    Look lookOfPhases_;
    int blinks_ = 0;
    // Which phase shows no cursor, once known; -1 until then.
    int phaseWithoutCursor_ = -1;
    QPixmap unfocused_;
    Look lookUnfocused_;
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
