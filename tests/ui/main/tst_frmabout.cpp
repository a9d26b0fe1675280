/*
 * Checks the about box: captions, twip geometry, fonts and colours of its controls, its icon and
 * rule, and that it opens modally from the main window's menu. It also checks that each way of
 * closing destroys it and that a second showing starts from fresh contents. showAboutBox queues a
 * zero-delay timer before triggering the menu action, so the timer runs once the box is up. The
 * timer records what the box showed into a Showing and clicks the main window's banner to see that
 * the click is blocked. It then runs the test's callback and arms a two-second reject, so a box
 * left open cannot hang the test.
 */
#include "platform/controls/LinkLabel.h"
#include "platform/values/Text.h"
#include "platform/values/Twips.h"
#include "tests/support/DesignFace.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/Recorders.h"
#include "ui/main/frmAbout.h"
#include "ui/main/frmMain.h"
#include "web/Hosts.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// What one showing of the box looked like while it was up.
struct Showing
{
    // A guarded pointer: it turns null once the box is destroyed, which is how closesAndIsGone and
    // everyShowingIsFresh tell a box unloaded from one merely hidden.
    QPointer<frmAbout> box;
    bool modal = false;
    QString title;
    QString heading;
    // Stays -1 if the box never came up modally. Otherwise it counts the URLs opened after
    // clicking the main window's banner, expected 0.
    int opensFromBlockedWindow = -1;
};

} // namespace

class TestFrmAbout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controls_data();
    void controls();
    void iconAndRule();
    void closesAndIsGone_data();
    void closesAndIsGone();
    void everyShowingIsFresh();

private:
    // Chooses "&About Software" and runs `whileUp` on the box once it is up. The box is closed
    // behind the test's back should `whileUp` leave it open, so no test waits on it.
    Showing showAboutBox(const std::function<void(frmAbout&)>& whileUp);

    testsupport::MainWindowFixture fixture_;
};

void TestFrmAbout::init()
{
    QVERIFY(fixture_.start());
}

void TestFrmAbout::cleanup()
{
    fixture_.stop();
}

Showing TestFrmAbout::showAboutBox(const std::function<void(frmAbout&)>& whileUp)
{
    Showing showing;
    // A zero delay still waits for the event loop, so the lambda runs after the trigger below has
    // put the box up; it captures showing by reference.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
        // No active modal frmAbout means the box was missing or not modal; Showing then keeps its
        // defaults and the caller's checks fail.
        if (box == nullptr) {
            // Not shown modally: close whatever box there is, the checks below then fail.
            for (QWidget* topLevel : QApplication::topLevelWidgets()) {
                if (auto* stray = qobject_cast<frmAbout*>(topLevel)) {
                    stray->reject();
                }
            }
            return;
        }
        showing.box = box;
        showing.modal = box->isModal();
        showing.title = box->windowTitle();
        showing.heading = box->findChild<QLabel*>(QStringLiteral("Label2"))->text();
        // The main window takes no input while the box is up.
        const QPoint banner =
            fixture_.window()->findChild<QWidget*>(QStringLiteral("Label14"))->geometry().center();
        // Sent to the window handle rather than the widget, so the click is delivered the way a
        // real one is, modal blocking included.
        QTest::mouseClick(fixture_.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          banner);
        showing.opensFromBlockedWindow = int(fixture_.recorders().urlOpener.opened.size());
        whileUp(*box);
        // Parented to the box, so the timer is dropped if the box is destroyed first and only a
        // box still open gets rejected.
        QTimer::singleShot(2000, box, [box] { box->reject(); });
    });
    // Triggering the action is what opens the box; showing is filled in by the timer above.
    fixture_.window()->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    return showing;
}

void TestFrmAbout::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<double>("points");
    QTest::addColumn<QColor>("textColour");
    QTest::addColumn<QColor>("background"); // invalid: the box's own

    const QColor none;
    const QColor blue(0, 0, 255);
    QTest::newRow("Label2") << "Label2"
                            << "Tarvo Viziv Ezezu Ruvera Dezaze v1.0" << QRect(750, 120, 4725, 270)
                            << true << 12.0 << QColor(0, 0, 128) << QColor(255, 192, 192);
    QTest::newRow("Label3")
        << "Label3"
        << "Home Business Opportunity. Start your own Internet business and make money online. Get "
           "this software fully branded for your website."
        << QRect(90, 1800, 5805, 675) << true << 8.25 << QColor(255, 128, 0) << none;
    QTest::newRow("lblHomePage") << "lblHomePage"
                                 << QStringLiteral("Click here to visit http://www.") +
                                        platform::fromUtf8(web::PublisherSiteHost)
                                 << QRect(1845, 1245, 4050, 195) << false << 8.25 << blue << none;
    QTest::newRow("lblCobrand") << "lblCobrand"
                                << "Click here for more details" << QRect(3600, 2475, 2295, 195)
                                << false << 8.25 << blue << none;
    QTest::newRow("cmdOK") << "cmdOK"
                           << "OK" << QRect(4635, 3000, 1260, 345) << true << 8.25 << QColor()
                           << none;
}

void TestFrmAbout::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(bool, bold);
    QFETCH(double, points);
    QFETCH(QColor, textColour);
    QFETCH(QColor, background);

    frmAbout box;
    const auto* control = box.findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    const auto* label = qobject_cast<const QLabel*>(control);
    const auto* button = qobject_cast<const QPushButton*>(control);
    // Each row's control is either a label or a push button, and the caption is read from
    // whichever it is.
    QCOMPARE(label != nullptr ? label->text() : button->text(), caption);
    // Design twips go through twipsRect, so the expected pixels follow the platform's own
    // conversion.
    QCOMPARE(control->geometry(),
             platform::twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    QCOMPARE(testsupport::faceShown(control->font()), testsupport::verdanaAsShown());
    QCOMPARE(control->font().bold(), bold);
    // The designed size, shrunk only as far as a stand-in face needs to show a one-line caption
    // whole.
    QFont designed = control->font();
    designed.setPointSizeF(points);
    // Only unwrapped labels may shrink. The caption must fit the contents width at the font shown,
    // and the designed size is required whenever it would already fit. Any shrink stays within 2
    // points, so a 12-point caption may show at 10 but not at 9.5.
    if (label != nullptr && !label->wordWrap()) {
        const int room = label->contentsRect().width();
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(caption) <= room);
        if (QFontMetrics(designed).horizontalAdvance(caption) <= room) {
            QCOMPARE(control->font().pointSizeF(), points);
        }
        QVERIFY(control->font().pointSizeF() >= points - 2.0);
    } else {
        QCOMPARE(control->font().pointSizeF(), points);
    }
    // An invalid colour in a row skips that check; cmdOK's text colour and the rows using none are
    // not compared.
    if (textColour.isValid()) {
        QCOMPARE(control->palette().color(QPalette::WindowText), textColour);
    }
    if (background.isValid()) {
        QVERIFY(control->autoFillBackground());
        QCOMPARE(control->palette().color(QPalette::Window), background);
    }
    const bool isLink = qobject_cast<const platform::LinkLabel*>(control) != nullptr;
    // Names starting with lbl must be LinkLabels, underlined and with a pointing-hand cursor; any
    // other control must be neither a link nor underlined.
    QCOMPARE(isLink, name.startsWith(QLatin1String("lbl")));
    QCOMPARE(control->font().underline(), isLink);
    if (isLink) {
        QCOMPARE(control->cursor().shape(), Qt::PointingHandCursor);
    }
}

void TestFrmAbout::iconAndRule()
{
    frmAbout box;
    QCOMPARE(box.windowTitle(), QStringLiteral("Tarvo Viziv Ezezu Ruvera Dezaze v1.0"));

    const auto* label1 = box.findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(label1->text().startsWith(
        QStringLiteral("Tarvo Viziv Ezezu Ruvera Dezaze sharpens the energy reflected by your "
                       "full name. It shows what you truly want in life. It shows your desires "
                       "and potentials. ")));
    QVERIFY(label1->text().contains(QStringLiteral("All rights reserved.")));
    QCOMPARE(label1->geometry(), platform::twipsRect(750, 390, 5145, 855));
    QCOMPARE(label1->palette().color(QPalette::Window), QColor(255, 255, 128));
    QCOMPARE(label1->palette().color(QPalette::WindowText), QColor(Qt::black));

    const auto* icon = box.findChild<QLabel*>(QStringLiteral("picIcon"));
    QVERIFY(!icon->pixmap().isNull());
    // Drawn pixels, not an empty picture: the centre of the star is opaque.
    const QImage picture = icon->pixmap().toImage();
    QCOMPARE(qAlpha(picture.pixel(picture.width() / 2, picture.height() / 2)), 255);

    const auto* rule = box.findChild<QFrame*>(QStringLiteral("Line2"));
    QCOMPARE(rule->frameShape(), QFrame::HLine);
    // The rule's top sits at 2910 twips. It must end above the OK button and span more than nine
    // tenths of the box's width.
    QCOMPARE(rule->y(), platform::twipsToPixels(2910));
    const auto* ok = box.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    QVERIFY(rule->geometry().bottom() < ok->geometry().top());
    QVERIFY(rule->width() > box.width() * 9 / 10);
}

void TestFrmAbout::closesAndIsGone_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("OK clicked") << "OK clicked";
    QTest::newRow("title bar close") << "title bar close";
}

void TestFrmAbout::closesAndIsGone()
{
    QFETCH(QString, how);

    bool closedByTheTest = false;
    const Showing showing = showAboutBox([&](frmAbout& box) {
        auto* ok = box.findChild<QPushButton*>(QStringLiteral("cmdOK"));
        // Enter closes the box by pressing the default button, so OK must be the default for the
        // Enter row to mean anything.
        QVERIFY(ok->isDefault());
        if (how == QLatin1String("Enter")) {
            QTest::keyClick(box.windowHandle(), Qt::Key_Return);
        } else if (how == QLatin1String("Escape")) {
            QTest::keyClick(box.windowHandle(), Qt::Key_Escape);
        } else if (how == QLatin1String("OK clicked")) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            box.close();
        }
        // Read straight after the closing step, before the two-second reject could close the box
        // instead.
        closedByTheTest = !box.isVisible();
    });

    QVERIFY2(showing.modal, "the box was not shown modally");
    QCOMPARE(showing.title, QStringLiteral("Tarvo Viziv Ezezu Ruvera Dezaze v1.0"));
    QVERIFY(closedByTheTest);
    QVERIFY(showing.box.isNull()); // unloaded, not merely hidden
    // Zero URLs from the banner click shows the main window was blocked while the box was up.
    QCOMPARE(showing.opensFromBlockedWindow, 0);
    // No route of closing may open a URL.
    QVERIFY(fixture_.recorders().urlOpener.opened.isEmpty());
    QVERIFY(fixture_.window()->isVisible());
}

void TestFrmAbout::everyShowingIsFresh()
{
    const QString heading = QStringLiteral("Tarvo Viziv Ezezu Ruvera Dezaze v1.0");
    const Showing first = showAboutBox([](frmAbout& box) {
        // Whatever happens to one box must not reach the next.
        box.findChild<QLabel*>(QStringLiteral("Label2"))->setText(QStringLiteral("changed"));
        box.setWindowTitle(QStringLiteral("changed"));
        box.accept();
    });
    // The first box must be destroyed before the second showing, so the second cannot be the same
    // object with its changes.
    QVERIFY(first.box.isNull());

    QString secondHeading;
    QString secondTitle;
    const Showing second = showAboutBox([&](frmAbout& box) {
        secondHeading = box.findChild<QLabel*>(QStringLiteral("Label2"))->text();
        secondTitle = box.windowTitle();
        QTest::keyClick(box.windowHandle(), Qt::Key_Escape);
    });

    // The heading and title seen in the second box must be the designed ones, despite the changes
    // made to the first box.
    QCOMPARE(first.heading, heading);
    QCOMPARE(second.heading, heading);
    QCOMPARE(secondHeading, heading);
    QCOMPARE(secondTitle, heading);
    QVERIFY(second.box.isNull());
}

QTEST_MAIN(TestFrmAbout)
#include "tst_frmabout.moc"
