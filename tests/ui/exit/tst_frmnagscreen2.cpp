/*
 * Tests the exit screen with recorders in place of the desktop services, so no box is shown, no
 * page opened and the process never ends. Each test function or row gets fresh recorders from init
 * and a screen from openScreen, and cleanup deletes the screen before the recorders. The checks
 * cover the window and each control's placement, font and text, which support message the random
 * fraction selects, and the focus order. They also cover the check box and label that open pages,
 * and the ways out, each of which must end the program once with status 0.
 */
#include "platform/controls/LinkLabel.h"
#include "platform/services/Services.h"
#include "platform/values/Text.h"
#include "platform/values/Twips.h"
#include "tests/support/ExitScreen.h"
#include "tests/support/Recorders.h"
#include "ui/exit/frmNagScreen2.h"
#include "web/Hosts.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <memory>

namespace {

// The site's display name as a QString, used to build expected captions and messages.
QString siteName()
{
    return platform::fromUtf8(web::PublisherSiteDisplayName);
}

QString publisherHome()
{
    return QStringLiteral("http://") + platform::fromUtf8(web::PublisherSiteHost);
}

// Whether the text, wrapped or on one line, shows whole inside the label.
bool showsWhole(const QLabel& label)
{
    const QRect room = label.contentsRect();
    // The label's own wrap setting decides whether the text may be measured across lines.
    const int flags = label.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    // The 100000-pixel height leaves the measuring rectangle unbounded downwards, so the result is
    // the height the text really needs, checked against the label's room next.
    const QRect needed = QFontMetrics(label.font())
                             .boundingRect(QRect(0, 0, room.width(), 100000), flags, label.text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

} // namespace

class TestFrmNagScreen2 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void window();
    void controls_data();
    void controls();
    void textsShowWhole();
    void cataloguePromotion();
    void supportMessages_data();
    void supportMessages();
    void fractionPicksMessage_data();
    void fractionPicksMessage();
    void everyMessageComesUpOverManyStarts();
    void focusAndTabOrder();
    void checkBoxActsAsALink_data();
    void checkBoxActsAsALink();
    void catalogueLinkOpensItsPage_data();
    void catalogueLinkOpensItsPage();
    void everyWayOutEndsOnce_data();
    void everyWayOutEndsOnce();

private:
    // Each call replaces `screen_`, which deletes the screen opened before, so a loop can reopen
    // it many times.
    frmNagScreen2& openScreen();

    template <typename T = QWidget> T* control(const char* name) const
    {
        return testsupport::controlOf<T>(*screen_, name);
    }

    std::unique_ptr<testsupport::ScopedRecorders> recorders_;
    // The sole owner of the screen: showExitScreen turns off delete-on-close, so closing it never
    // deletes it from under this pointer.
    std::unique_ptr<frmNagScreen2> screen_;
};

// Runs before every test function and every data row, so counts and scripts start empty each time.
void TestFrmNagScreen2::init()
{
    recorders_ = std::make_unique<testsupport::ScopedRecorders>();
}

void TestFrmNagScreen2::cleanup()
{
    // The screen goes first, while the recorders it may reach are still installed.
    screen_.reset();
    recorders_.reset();
}

frmNagScreen2& TestFrmNagScreen2::openScreen()
{
    screen_ = testsupport::showExitScreen();
    return *screen_;
}

void TestFrmNagScreen2::window()
{
    frmNagScreen2& screen = openScreen();

    QCOMPARE(screen.windowTitle(), QStringLiteral("Tarvo Viziv Ezezu Ruvera Dezaze v1.0"));
    // Expected sizes and positions are written in twips and converted to pixels here, so each row
    // reads in the same units as the design.
    QCOMPARE(screen.size(), QSize(platform::twipsToPixels(11115), platform::twipsToPixels(4725)));
    QCOMPARE(screen.palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(!screen.windowIcon().isNull());
    QCOMPARE(control<QLabel>("Picture1")->pixmap().size(), QSize(32, 32));
    QCOMPARE(control<QLabel>("Picture1")->geometry(), platform::twipsRect(360, 217, 480, 480));
    // Above other windows, without taking the keyboard from them.
    QVERIFY(screen.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Shown without activating, so tests that need focus must activate the screen themselves, as
    // focusAndTabOrder does.
    QVERIFY(screen.testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(screen.parentWidget(), nullptr);
}

// One row per control: its parent, caption, geometry in twips, design point size, boldness and,
// where set, foreground colour.
void TestFrmNagScreen2::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("caption"); // empty: checked elsewhere
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<double>("points"); // the design size; a stand-in face may shrink it
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("text");

    const QColor white(255, 255, 255);
    QTest::newRow("Label1") << "Label1"
                            << "frmNagScreen2"
                            << "Tarvo Viziv Ezezu Ruvera Dezaze v1.0" << QRect(1080, 240, 5790, 435)
                            << 18.0 << false << QColor();
    QTest::newRow("Label2") << "Label2"
                            << "frmNagScreen2" << QString() << QRect(120, 840, 6975, 1095) << 9.75
                            << true << QColor();
    QTest::newRow("Check1") << "Check1"
                            << "frmNagScreen2"
                            << QStringLiteral("Click Here To Visit www.") + siteName() +
                                   QStringLiteral(" Now")
                            << QRect(30, 2040, 7185, 555) << 14.25 << false << QColor(0, 0, 192);
    QTest::newRow("cmdClose") << "cmdClose"
                              << "frmNagScreen2"
                              << "E&xit" << QRect(6000, 2760, 1245, 375) << 8.25 << false
                              << QColor();
    QTest::newRow("Frame2") << "Frame2"
                            << "frmNagScreen2"
                            << "Refer A Friend" << QRect(120, 3240, 7065, 1455) << 9.75 << true
                            << QColor();
    QTest::newRow("Frame6") << "Frame6"
                            << "frmNagScreen2"
                            << "Download Quorel Softwares" << QRect(7320, 120, 3735, 4575) << 9.75
                            << true << QColor();
    QTest::newRow("Label3") << "Label3"
                            << "Frame6" << QString() << QRect(120, 360, 3495, 3855) << 9.0 << false
                            << white;
    QTest::newRow("lblGoToHome") << "lblGoToHome"
                                 << "Frame6"
                                 << "Click Here To Visit Quorel Softwares"
                                 << QRect(75, 4250, 3585, 210) << 9.0 << true
                                 << QColor(255, 255, 0);
    // The refer-a-friend panel.
    QTest::newRow("txtName") << "txtName"
                             << "Frame2"
                             << "Your Name" << QRect(85, 360, 3375, 285) << 8.25 << false
                             << QColor();
    QTest::newRow("cmdSubmit") << "cmdSubmit"
                               << "Frame2"
                               << "Refer A Friend &Now" << QRect(1920, 1080, 3375, 285) << 8.25
                               << true << QColor();
    QTest::newRow("txtEmail") << "txtEmail"
                              << "Frame2"
                              << "Your Email Address" << QRect(3600, 360, 3375, 285) << 8.25
                              << false << QColor();
    QTest::newRow("txtFriendEmail")
        << "txtFriendEmail"
        << "Frame2"
        << "Friend's Email Address" << QRect(3600, 720, 3375, 285) << 8.25 << false << QColor();
    QTest::newRow("txtFriendName")
        << "txtFriendName"
        << "Frame2"
        << "Friend's Name" << QRect(85, 720, 3375, 285) << 8.25 << false << QColor();
    // The prompt and a line end, 14 characters.
    QTest::newRow("txtMessage") << "txtMessage"
                                << "Frame2"
                                << "Your Message\r\n"
                                << QRect(4800, 3600, 1815, 495) << 8.25 << false << QColor();
}

void TestFrmNagScreen2::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QColor, text);

    openScreen();
    // The Latin-1 copy lives to the end of this statement, which is enough since controlOf turns
    // the name into a QString at once.
    auto* widget = control(name.toLatin1().constData());
    QCOMPARE(widget->parentWidget()->objectName(), container);
    QCOMPARE(widget->geometry(),
             platform::twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    // The point size may be up to 4 below the design size but never above it; for 9.75 that
    // accepts 5.75 to 9.75, and a failure prints the size found.
    QVERIFY2(widget->font().pointSizeF() <= points && widget->font().pointSizeF() >= points - 4,
             qPrintable(QString::number(widget->font().pointSizeF())));
    QCOMPARE(widget->font().bold(), bold);
    // Label2 and Label3 carry no caption because their texts are compared in fractionPicksMessage
    // and cataloguePromotion.
    if (!caption.isEmpty()) {
        QString shown;
        // QAbstractButton covers both the push buttons and the check box; a widget of none of
        // these kinds leaves `shown` empty and fails the comparison.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            shown = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            shown = button->text();
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            shown = frame->title();
        } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            shown = box->text();
        } else if (auto* message = qobject_cast<QPlainTextEdit*>(widget)) {
            // Read back with line ends as CR LF, as the program reads it.
            shown = message->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        }
        QCOMPARE(shown, caption);
    }
    // A default QColor is invalid, so only the rows that name a colour check the foreground role.
    if (text.isValid()) {
        QCOMPARE(widget->palette().color(widget->foregroundRole()), text);
    }
}

void TestFrmNagScreen2::textsShowWhole()
{
    // These four fractions select messages 0 to 3 in turn, as fractionPicksMessage fixes, so every
    // support message is measured in Label2.
    for (float fraction : {0.0F, 0.25F, 0.5F, 0.75F}) {
        recorders_->random.fractions = {fraction};
        openScreen();
        for (const char* name : {"Label1", "Label2", "Label3", "lblGoToHome"}) {
            QVERIFY2(showsWhole(*control<QLabel>(name)), name);
        }
        auto* check = control<QCheckBox>("Check1");
        // The check box's text, on one line, must be narrower than the whole box.
        QVERIFY(QFontMetrics(check->font()).horizontalAdvance(check->text()) < check->width());
    }
    // The design sizes stay where they fit.
    QCOMPARE(control<QLabel>("Label3")->font().pointSizeF(), 9.0);
}

void TestFrmNagScreen2::cataloguePromotion()
{
    const QString paragraph = frmNagScreen2::CataloguePromotion();
    QVERIFY(paragraph.startsWith(QStringLiteral(
        "If you have enjoyed this software you will surely be interested in our other Quorel "
        "Softwares. ")));
    // The length must lie between 585 and 645 characters; a failure prints the length.
    QVERIFY2(paragraph.size() >= 585 && paragraph.size() <= 645,
             qPrintable(QString::number(paragraph.size())));
    openScreen();
    // The label shows the paragraph unchanged.
    QCOMPARE(control<QLabel>("Label3")->text(), paragraph);
}

void TestFrmNagScreen2::supportMessages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("message");

    const QString site = siteName();
    QTest::newRow("0") << 0
                       << QStringLiteral("Quorel Softwares, such as this can be created and "
                                         "maintained only with your support. The best way to "
                                         "support Velmora is to visit ") +
                              site +
                              QStringLiteral(" regularly and take part in the discussions and "
                                             "other activities on the board.");
    QTest::newRow("1") << 1
                       << QStringLiteral("Visit ") + site + QStringLiteral(" regularly. Support ") +
                              site +
                              QStringLiteral(" by taking part in the discussions and other "
                                             "activities. These softwares cannot be supported "
                                             "and maintained, without you regularly visiting ") +
                              site;
    QTest::newRow("2") << 2
                       << site +
                              QStringLiteral(" is a FREE online discussion forum for all things "
                                             "quorel. To help ") +
                              site +
                              QStringLiteral(" develop and maintain this software visit Velmora "
                                             "regularly.");
    QTest::newRow("3") << 3
                       << site + QStringLiteral(" needs your help. All you need to do is visit ") +
                              site +
                              QStringLiteral(" regularly and take part in the various discussions "
                                             "and activites to help us maintain and develop more "
                                             "Quorel Softwares.");
}

void TestFrmNagScreen2::supportMessages()
{
    QFETCH(int, index);
    QFETCH(QString, message);

    // SupportMessage is static, so no screen is opened for these rows.
    QCOMPARE(frmNagScreen2::SupportMessage(index), message);
}

// The rows fix the bounds of each quarter: 0.24999999 still gives 0 and 0.25 gives 1, while
// 0.99999994, the largest float below 1, gives 3.
void TestFrmNagScreen2::fractionPicksMessage_data()
{
    QTest::addColumn<float>("fraction");
    QTest::addColumn<int>("index");

    QTest::newRow("0") << 0.0F << 0;
    QTest::newRow("just below a quarter") << 0.24999999F << 0;
    QTest::newRow("a quarter") << 0.25F << 1;
    QTest::newRow("a half") << 0.5F << 2;
    QTest::newRow("three quarters") << 0.75F << 3;
    QTest::newRow("largest below 1") << 0.99999994F << 3;
    // A generator gone wrong still leaves one of the four messages.
    QTest::newRow("1") << 1.0F << 3;
    // A negative fraction also falls on the last message, not the first.
    QTest::newRow("negative") << -0.5F << 3;
}

void TestFrmNagScreen2::fractionPicksMessage()
{
    QFETCH(float, fraction);
    QFETCH(int, index);

    recorders_->random.fractions = {fraction};
    openScreen();

    // Opening the screen seeds the source once and draws exactly one fraction, the one that picks
    // Label2's message.
    QCOMPARE(recorders_->random.seeds, 1);
    QCOMPARE(recorders_->random.draws, 1);
    QCOMPARE(control<QLabel>("Label2")->text(), frmNagScreen2::SupportMessage(index));
}

void TestFrmNagScreen2::everyMessageComesUpOverManyStarts()
{
    // The real generator, reseeded from the clock at every load.
    platform::Services::setRandom(nullptr);
    QSet<int> seen;
    // 200 openings with the real generator; each reopening deletes the previous screen.
    for (int start = 0; start < 200; ++start) {
        openScreen();
        const QString shown = control<QLabel>("Label2")->text();
        // Stays -1 if the text matches none of the four messages, and the check below then prints
        // that text.
        int index = -1;
        for (int candidate = 0; candidate < 4; ++candidate) {
            if (shown == frmNagScreen2::SupportMessage(candidate)) {
                index = candidate;
            }
        }
        QVERIFY2(index >= 0, qPrintable(shown));
        seen.insert(index);
    }
    // All four indices must have come up at least once.
    QCOMPARE(seen, (QSet<int>{0, 1, 2, 3}));
}

void TestFrmNagScreen2::focusAndTabOrder()
{
    frmNagScreen2& screen = openScreen();
    // The screen is shown without activating, so it must be activated before there is any focus to
    // check.
    screen.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&screen));

    QCOMPARE(screen.focusWidget(), control("cmdClose"));
    // Then the refer-a-friend panel, the unseen message field last, the link, and round again.
    for (const char* next : {"Check1", "txtName", "cmdSubmit", "txtEmail", "txtFriendEmail",
                             "txtFriendName", "txtMessage", "lblGoToHome", "cmdClose"}) {
        QTest::keyClick(screen.focusWidget(), Qt::Key_Tab);
        QCOMPARE(screen.focusWidget(), control(next));
    }
}

void TestFrmNagScreen2::checkBoxActsAsALink_data()
{
    QTest::addColumn<bool>("bySpaceBar");

    QTest::newRow("click") << false;
    QTest::newRow("space bar") << true;
}

// Each press, by mouse or space bar, must open the publisher's home page and leave the box
// unchecked; the second press checks that this also holds when starting from the cleared state.
void TestFrmNagScreen2::checkBoxActsAsALink()
{
    QFETCH(bool, bySpaceBar);

    // Notes the box's state at the moment each page is opened.
    class OpenerWatchingTheBox final : public platform::UrlOpener
    {
    public:
        bool open(const QString& address) override
        {
            opened.append(address);
            statesAtOpen.append(box->checkState());
            return true;
        }
        QCheckBox* box = nullptr;
        QStringList opened;
        QList<Qt::CheckState> statesAtOpen;
    } opener;

    openScreen();
    auto* check = control<QCheckBox>("Check1");
    opener.box = check;
    // Installed after the screen exists, in place of the recording opener, and handed back at the
    // end before `opener` goes out of scope.
    platform::Services::setUrlOpener(&opener);

    for (int press = 1; press <= 2; ++press) {
        if (bySpaceBar) {
            check->setFocus();
            QTest::keyClick(check, Qt::Key_Space);
        } else {
            // Left at x = 8, halfway down, within the check box's own area.
            QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier,
                              QPoint(8, check->height() / 2));
        }
        QCOMPARE(check->checkState(), Qt::Unchecked);
        // QStringList(press, ...) holds `press` copies, so after the second press the list holds
        // the same home page twice.
        QCOMPARE(opener.opened, QStringList(press, publisherHome()));
    }
    // The box was cleared before the page was opened.
    QCOMPARE(opener.statesAtOpen, (QList<Qt::CheckState>{Qt::Unchecked, Qt::Unchecked}));
    platform::Services::setUrlOpener(&recorders_->urlOpener);
}

void TestFrmNagScreen2::catalogueLinkOpensItsPage_data()
{
    QTest::addColumn<int>("key"); // 0: a click

    QTest::newRow("click") << 0;
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// The link must open the catalogue page by click, Return or Space without ending the program; for
// keys it is first reached by one Backtab from the E&xit button.
void TestFrmNagScreen2::catalogueLinkOpensItsPage()
{
    QFETCH(int, key);

    frmNagScreen2& screen = openScreen();
    auto* link = control<platform::LinkLabel>("lblGoToHome");
    // Both the link and the check box show a pointing hand over them.
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(control("Check1")->cursor().shape(), Qt::PointingHandCursor);

    if (key == 0) {
        QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, link->rect().center());
    } else {
        screen.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        // The link is the last stop of the Tab order, just before the E&xit button.
        QCOMPARE(screen.focusWidget(), control("cmdClose"));
        QTest::keyClick(screen.focusWidget(), Qt::Key_Backtab);
        QCOMPARE(screen.focusWidget(), link);
        QTest::keyClick(link, Qt::Key(key));
    }

    QCOMPARE(recorders_->urlOpener.opened, QStringList{QStringLiteral("http://www.") +
                                                       platform::fromUtf8(web::PublisherSiteHost) +
                                                       QStringLiteral("/quorelsoftwares")});
    // Opening a page leaves the exit screen running: no exit is recorded.
    QVERIFY(recorders_->processExit.statuses.isEmpty());
}

void TestFrmNagScreen2::everyWayOutEndsOnce_data()
{
    QTest::addColumn<int>("way");

    QTest::newRow("E&xit clicked") << 0;
    QTest::newRow("Alt+X") << 1;
    QTest::newRow("Enter on E&xit, which holds the focus") << 2;
    QTest::newRow("closed by the desktop") << 3;
}

// Each way out must record exactly one exit with status 0, hide the screen and show no message
// box.
void TestFrmNagScreen2::everyWayOutEndsOnce()
{
    QFETCH(int, way);

    frmNagScreen2& screen = openScreen();
    screen.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    switch (way) {
    case 0:
        QTest::mouseClick(control("cmdClose"), Qt::LeftButton);
        break;
    case 1:
        // Sent to whichever widget holds the focus; X is the access key of the E&xit caption.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
        break;
    case 2:
        // The E&xit button holds the focus after activation, so Return goes to it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        break;
    default:
        // Closing the native window plays the desktop closing it, as with the title bar's close
        // button.
        screen.windowHandle()->close();
        break;
    }

    // An access key presses the button visibly, which takes a moment.
    QTRY_COMPARE(recorders_->processExit.statuses, QList<int>{0});
    // The screen ends hidden; `screen_` still owns it, so it is not deleted.
    QVERIFY(!screen.isVisible());
    QVERIFY(recorders_->messageBoxes.shown.isEmpty());
}

QTEST_MAIN(TestFrmNagScreen2)
#include "tst_frmnagscreen2.moc"
