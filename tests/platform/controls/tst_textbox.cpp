#include "platform/controls/TextBox.h"
#include "tests/support/PaintCounter.h"

#include <QApplication>
#include <QImage>
#include <QProxyStyle>
#include <QTest>

namespace {

// A box with the focus draws itself once for each phase of the cursor's blink.
constexpr int SeveralBlinks = 6;

enum class Change {
    Nothing,
    CursorToStart,
    Selection,
    TextReplaced,
    FocusLost,
    Typing,
    Shift,
    // Changes the toolkit draws with no more than a repaint.
    TextMargins,
    Alignment,
    EchoMode,
    Frame,
    ReadOnly
};

// Readable at either end, so that a picture of the wrong part shows; or with a part written right
// to left, which the toolkit marks at the cursor.
QString longName(bool rightToLeft)
{
    return QStringLiteral("Quorelian") + QString(20000, QLatin1Char('m')) +
           (rightToLeft ? QStringLiteral(" \u05D0\u05D1\u05D2 ") : QString()) +
           QStringLiteral("Odevaru");
}

// The text cursor is left out of the pictures: the blink may stand in either phase.
class NoCursorStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        return metric == PM_TextCursorWidth ? 0 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

void apply(Change change, QLineEdit* box, QWidget* elsewhere)
{
    switch (change) {
    case Change::Nothing:
        break;
    case Change::CursorToStart:
        box->setCursorPosition(0);
        break;
    case Change::Selection:
        box->setSelection(box->text().size() - 5, 3);
        break;
    case Change::TextReplaced:
        box->setText(QString(30000, QLatin1Char('w')));
        break;
    case Change::FocusLost:
        elsewhere->setFocus();
        break;
    case Change::Typing:
        QTest::keyClick(box, Qt::Key_A);
        break;
    case Change::Shift:
        QTest::keyClick(box, Qt::Key_Shift);
        break;
    case Change::TextMargins:
        box->setTextMargins(12, 2, 12, 0);
        break;
    case Change::Alignment:
        box->setAlignment(Qt::AlignRight);
        break;
    case Change::EchoMode:
        box->setEchoMode(QLineEdit::Password);
        break;
    case Change::Frame:
        box->setFrame(false);
        break;
    case Change::ReadOnly:
        box->setReadOnly(true);
        break;
    }
}

QImage picture(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestTextBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keepsWhateverIsPasted();
    void showsTheBoxAsItIs_data();
    void showsTheBoxAsItIs();
    void sitsStillWhileTheCursorBlinks();
};

void TestTextBox::initTestCase()
{
    // A quick blink, so that the box has drawn both of its phases many times within a short wait.
    QApplication::setCursorFlashTime(100);
}

void TestTextBox::keepsWhateverIsPasted()
{
    QWidget window;
    QLineEdit* box = platform::makeTextBox(&window, "box", QRect(10, 10, 200, 23));
    const QString name = QString(999999, QLatin1Char('b')) + QLatin1Char('e');
    box->setText(name);
    QCOMPARE(box->text(), name);
}

void TestTextBox::showsTheBoxAsItIs_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("rightToLeft");
    // How many times the box has drawn itself before the change: for several blinks of the
    // cursor, or only once.
    QTest::addColumn<int>("drawings");

    // The blink alone: the kept pictures are the ones the box would draw.
    QTest::newRow("nothing") << Change::Nothing << false << SeveralBlinks;
    QTest::newRow("cursor to the start") << Change::CursorToStart << false << SeveralBlinks;
    QTest::newRow("part selected") << Change::Selection << false << SeveralBlinks;
    QTest::newRow("text replaced") << Change::TextReplaced << false << SeveralBlinks;
    QTest::newRow("focus lost") << Change::FocusLost << false << SeveralBlinks;
    QTest::newRow("focus lost once drawn") << Change::FocusLost << false << 1;
    QTest::newRow("right to left, focus lost once drawn") << Change::FocusLost << true << 1;
    QTest::newRow("a letter typed") << Change::Typing << false << SeveralBlinks;
    // Changes nothing but starts the blink over, the cursor shown.
    QTest::newRow("shift pressed") << Change::Shift << false << SeveralBlinks;
    QTest::newRow("shift pressed once drawn") << Change::Shift << false << 1;
    QTest::newRow("right to left, shift pressed") << Change::Shift << true << SeveralBlinks;
    QTest::newRow("text margins") << Change::TextMargins << false << SeveralBlinks;
    QTest::newRow("alignment") << Change::Alignment << false << SeveralBlinks;
    QTest::newRow("echo mode") << Change::EchoMode << false << SeveralBlinks;
    QTest::newRow("frame") << Change::Frame << false << SeveralBlinks;
    QTest::newRow("read only") << Change::ReadOnly << false << SeveralBlinks;
}

void TestTextBox::showsTheBoxAsItIs()
{
    QFETCH(Change, change);
    QFETCH(bool, rightToLeft);
    QFETCH(int, drawings);
    NoCursorStyle style;
    QWidget window;
    window.resize(300, 60);
    QLineEdit* box = platform::makeTextBox(&window, "box", QRect(10, 10, 200, 23));
    // The toolkit's own box, set up alike, draws what the box should show.
    QLineEdit twin(&window);
    twin.setGeometry(box->geometry());
    twin.setFont(box->font());
    twin.setPalette(box->palette());
    twin.hide();
    QLineEdit other(&window);
    other.setGeometry(10, 35, 200, 23);
    // Without the focus no cursor is drawn, and the box tells the blink's phases apart by it; a
    // key starts the blink over with the cursor shown, in the box and its twin alike.
    if (change != Change::FocusLost && change != Change::Shift) {
        for (QLineEdit* each : {box, &twin}) {
            each->setStyle(&style);
        }
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const testsupport::PaintCounter painted(box);
    box->setText(longName(rightToLeft));
    box->setFocus();
    QTRY_VERIFY(painted.count() >= drawings);
    apply(change, box, &other);
    const QImage shown = picture(*box);

    box->hide();
    twin.show();
    twin.setText(longName(rightToLeft));
    twin.setFocus();
    static_cast<void>(picture(twin));
    apply(change, &twin, &other);
    QCOMPARE(shown, picture(twin));
}

// Once their pictures are drawn, boxes with a long text only show them: the focused one repaints
// once for each blink of the cursor, the other not at all, and neither draws itself in between;
// also after their texts changed.
void TestTextBox::sitsStillWhileTheCursorBlinks()
{
    QWidget window;
    window.resize(300, 60);
    QLineEdit* focused = platform::makeTextBox(&window, "focused", QRect(10, 10, 200, 23));
    QLineEdit* other = platform::makeTextBox(&window, "other", QRect(10, 35, 200, 23));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    focused->setText(longName(false));
    other->setText(longName(false));
    const testsupport::PaintCounter drawnFirst(focused);
    focused->setFocus();
    QTRY_VERIFY(drawnFirst.count() >= SeveralBlinks);
    // A change after the pictures were drawn, as when a name is typed or pasted over.
    other->setText(longName(false) + QStringLiteral("Quorelian"));
    focused->setText(longName(false) + QStringLiteral("Odevaru"));
    const testsupport::PaintCounter drawnAgain(focused);
    QTRY_VERIFY(drawnAgain.count() >= SeveralBlinks);

    const testsupport::PaintCounter paintedFocused(focused);
    const testsupport::PaintCounter paintedOther(other);
    constexpr int Watched = 500;
    QTest::qWait(Watched);
    const int blinks = Watched / (QApplication::cursorFlashTime() / 2);
    QVERIFY2(paintedFocused.count() <= blinks + 2,
             qPrintable(QString::number(paintedFocused.count())));
    QVERIFY2(paintedOther.count() <= 1, qPrintable(QString::number(paintedOther.count())));
}

QTEST_MAIN(TestTextBox)
#include "tst_textbox.moc"
