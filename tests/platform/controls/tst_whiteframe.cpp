/*
 * Checks how platform::WhiteFrame draws by placing frames on a red Surface, grabbing it and
 * reading single pixels. The checks cover a white inside, a grey border with rounded corners, a
 * caption that lowers the top border by captionBand and breaks it, and frames in front that hide
 * the ones behind. The last test compares the picture with the back frame shown and then hidden,
 * so any pixel of it that shows through fails.
 */
#include "platform/controls/WhiteFrame.h"

#include <QApplication>
#include <QImage>
#include <QTest>

namespace {

// Pure red, so any pixel a frame leaves uncovered reads as red.
const QColor Behind(255, 0, 0);
const QColor Border(0xb8, 0xb8, 0xb8);

// A red surface with frames on it, drawn as the window would draw it.
class Surface : public QWidget
{
public:
    Surface()
    {
        resize(200, 120);
        QPalette red = palette();
        red.setColor(QPalette::Window, Behind);
        setPalette(red);
        setAutoFillBackground(true);
    }
    // Converting to RGB32 gives every picture one format, so comparisons of whole images and of
    // pixel colours are exact.
    QImage picture() { return grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// The expected drop of the top border under a caption: with a font 16 px high, 0.8 × 16 = 12.8,
// which rounds to 13.
int captionBand()
{
    return qRound(0.8 * QFontMetrics(QApplication::font()).height());
}

} // namespace

class TestWhiteFrame : public QObject
{
    Q_OBJECT

private slots:
    void whiteInsideGreyBorderRoundCorners();
    void captionLowersAndBreaksTheBorder();
    void frameInFrontHidesTheOneBehind();
    void frameInFrontLeavesNothingOfTheOneBehind_data();
    void frameInFrontLeavesNothingOfTheOneBehind();
};

void TestWhiteFrame::whiteInsideGreyBorderRoundCorners()
{
    Surface surface;
    platform::WhiteFrame frame(QString(), &surface);
    frame.setGeometry(10, 10, 100, 60);
    const QImage picture = surface.picture();

    // The frame covers x 10 to 109 and y 10 to 69; (60, 40) lies inside, and the four checks after
    // it each sit on one edge.
    QCOMPARE(picture.pixelColor(60, 40), QColor(Qt::white));
    QCOMPARE(picture.pixelColor(10, 40), Border);
    QCOMPARE(picture.pixelColor(109, 40), Border);
    QCOMPARE(picture.pixelColor(60, 10), Border);
    QCOMPARE(picture.pixelColor(60, 69), Border);
    // The rounded corner leaves the very corner pixel mostly to what lies behind.
    for (const QPoint corner : {QPoint(10, 10), QPoint(109, 10), QPoint(10, 69), QPoint(109, 69)}) {
        const QColor colour = picture.pixelColor(corner);
        // Red above 200 and green under 60 mean the corner pixel is still mostly the red behind.
        QVERIFY2(colour.red() > 200 && colour.green() < 60, qPrintable(colour.name()));
    }
}

void TestWhiteFrame::captionLowersAndBreaksTheBorder()
{
    Surface surface;
    platform::WhiteFrame frame(QStringLiteral("Name"), &surface);
    frame.setGeometry(10, 10, 180, 80);
    const QImage picture = surface.picture();
    const int borderRow = 10 + captionBand();

    QCOMPARE(picture.pixelColor(170, borderRow), Border);
    // The row just above the lowered border still shows the red surface.
    QCOMPARE(picture.pixelColor(170, borderRow - 1), Behind);
    // Where the caption stands the border is left out.
    QVERIFY(picture.pixelColor(10 + 8 + 4, borderRow) != Border);
    bool captionDrawn = false;
    // Any pixel with a grey level under 100, from x 18 to 59 and one text line high from the
    // frame's top, counts as the drawn caption.
    for (int x = 18; x < 60 && !captionDrawn; ++x) {
        for (int y = 10; y < 10 + frame.fontMetrics().height(); ++y) {
            captionDrawn = captionDrawn || qGray(picture.pixel(x, y)) < 100;
        }
    }
    QVERIFY(captionDrawn);
}

void TestWhiteFrame::frameInFrontHidesTheOneBehind()
{
    Surface surface;
    platform::WhiteFrame back(QStringLiteral("Behind"), &surface);
    platform::WhiteFrame front(QString(), &surface);
    for (QWidget* frame : {static_cast<QWidget*>(&back), static_cast<QWidget*>(&front)}) {
        frame->setGeometry(10, 10, 180, 80);
    }
    front.raise();
    const QImage picture = surface.picture();

    // Everything inside the border but the rounded corners.
    const QRect inside(11, 11, 178, 78);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // A point is skipped only when both x and y lie within two pixels of an edge: (12, 12)
            // is skipped, while (13, 11) is checked.
            const bool inCorner = (x < inside.left() + 2 || x > inside.right() - 2) &&
                                  (y < inside.top() + 2 || y > inside.bottom() - 2);
            if (!inCorner) {
                QCOMPARE(picture.pixelColor(x, y), QColor(Qt::white));
            }
        }
    }
}

void TestWhiteFrame::frameInFrontLeavesNothingOfTheOneBehind_data()
{
    QTest::addColumn<QString>("frontCaption");
    QTest::addColumn<QString>("backCaption");
    QTest::addColumn<bool>("onFrame");

    // A caption lowers the front frame's border, right where the one behind has its top edge.
    QTest::newRow("captioned frame over a plain one") << "Front" << QString() << false;
    QTest::newRow("plain frame over a captioned one") << QString() << "Behind" << false;
    QTest::newRow("plain frames inside a frame") << QString() << QString() << true;
}

void TestWhiteFrame::frameInFrontLeavesNothingOfTheOneBehind()
{
    QFETCH(QString, frontCaption);
    QFETCH(QString, backCaption);
    QFETCH(bool, onFrame);
    Surface surface;
    platform::WhiteFrame outer(QString(), &surface);
    outer.setGeometry(5, 5, 190, 110);
    // With onFrame set, both frames are children of outer, so overlap is tested inside a frame as
    // well as on the bare surface.
    QWidget* container = onFrame ? static_cast<QWidget*>(&outer) : &surface;
    platform::WhiteFrame back(backCaption, container);
    platform::WhiteFrame front(frontCaption, container);
    for (QWidget* frame : {static_cast<QWidget*>(&back), static_cast<QWidget*>(&front)}) {
        frame->setGeometry(10, 10, 170, 90);
    }
    front.raise();
    const QImage withBack = surface.picture();
    back.hide();

    // Hiding back must change no pixel, because anything of it still visible behind front would
    // make the pictures differ.
    QCOMPARE(withBack, surface.picture());
}

QTEST_MAIN(TestWhiteFrame)
#include "tst_whiteframe.moc"
