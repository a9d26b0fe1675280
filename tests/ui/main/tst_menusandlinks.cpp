/*
 * Qt Test cases that drive the main window and the About box through the menu bar, the link labels
 * and the keyboard, and check which web addresses each action opens. Each test gets a freshly
 * started main window from the fixture in init and stops it in cleanup. The fixture's recorders
 * collect the addresses handed to the URL opener, the message boxes shown and the random draws
 * made, so the tests compare recorded lists instead of looking at a browser. Tests that depend on
 * which promotion label is in front queue a fraction in random.fractions before calling
 * CoBrand_Randomize, which fixes the label. The data-driven slots take their rows from the
 * matching _data functions through QFETCH.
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
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// Joins the product site host and the path with no separator, so every path passed in starts with
// its own slash.
QString productPage(const char* path)
{
    return QStringLiteral("http://") + platform::fromUtf8(web::ProductSiteHost) +
           QLatin1String(path);
}

// Built the same way as productPage, on the publisher's help host.
QString helpPage(const char* path)
{
    return QStringLiteral("http://") + platform::fromUtf8(web::PublisherHelpHost) +
           QLatin1String(path);
}

// The bare publisher host with no path or trailing slash; the recorded addresses are compared to
// this string exactly.
QString publisherHome()
{
    return QStringLiteral("http://") + platform::fromUtf8(web::PublisherSiteHost);
}

// Counts the close requests a window receives.
class CloseCounter final : public QObject
{
public:
    using QObject::QObject;
    // Raised once for every QEvent::Close that reaches the filter, before the watched window
    // handles the event.
    int closes = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            ++closes;
        }
        // The base filter returns false, so the close event still goes on to the window and
        // counting never blocks the close.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

using testsupport::centreInWindow;
using testsupport::clickWindowAt;

// One fixture member serves every slot; init and cleanup start and stop it around each test, so no
// state carries over from one test to the next.
class TestMenusAndLinks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuBarHoldsTheDesignedEntries();
    void everyEntryOpensItsPage_data();
    void everyEntryOpensItsPage();
    void doubleClickOnLinkOpensTwice();
    void linksFromTheKeyboard_data();
    void linksFromTheKeyboard();
    void menusFromTheKeyboard_data();
    void menusFromTheKeyboard();
    void altDFollowsThePageInFront();
    void linkLabelsLook_data();
    void linkLabelsLook();
    void rotationBringsOneLabelToFront_data();
    void rotationBringsOneLabelToFront();
    void clickBesideTheFrontLabelDoesNothing();
    void exitClosesLikeTheCloseButton();

private:
    // Whichever promotion label is on top at the centre of frame fraFullBrand, found by
    // hit-testing rather than by stacking order.
    QWidget* promotionInFront() const;
    // Moves the main window to its result page and asserts that cmdBack is shown and is the widget
    // actually on top at its own centre.
    void showResultPage();

    testsupport::MainWindowFixture fixture_;
};

void TestMenusAndLinks::init()
{
    QVERIFY(fixture_.start());
}

void TestMenusAndLinks::cleanup()
{
    fixture_.stop();
}

QWidget* TestMenusAndLinks::promotionInFront() const
{
    // The frame's centre is mapped into window coordinates because childAt on the window expects
    // them; childAt then returns the topmost child at that point.
    const auto* frame = fixture_.control<QGroupBox>("fraFullBrand");
    return fixture_.window()->childAt(frame->mapTo(fixture_.window(), frame->rect().center()));
}

void TestMenusAndLinks::showResultPage()
{
    // Any non-empty names work here; the test only needs cmdProceed to reach the result page.
    fixture_.control<QLineEdit>("txtNameFirst")->setText(QStringLiteral("Emma"));
    fixture_.control<QLineEdit>("txtNameLast")->setText(QStringLiteral("Smith"));
    QTest::mouseClick(fixture_.control<QPushButton>("cmdProceed"), Qt::LeftButton);
    QVERIFY(fixture_.control<QPushButton>("cmdBack")->isVisible());
    // Being visible is not enough: cmdBack must also be hit at its centre, which proves no other
    // page covers it.
    QCOMPARE(fixture_.window()->childAt(centreInWindow(fixture_.control<QPushButton>("cmdBack"))),
             fixture_.control<QPushButton>("cmdBack"));
}

void TestMenusAndLinks::menuBarHoldsTheDesignedEntries()
{
    // One expected menu entry: its object name and its caption, with the ampersand marking the
    // access key.
    struct Entry
    {
        const char* name;
        const char* caption; // nullptr for a separator
    };
    // Compares the count first; if it differs, QCOMPARE returns from the lambda before the loop,
    // so the iterator never runs past the end of actions. Every entry must also have no shortcut,
    // be uncheckable and be enabled, so access keys come only from the captions.
    const auto check = [](const QList<QAction*>& actions, std::initializer_list<Entry> expected) {
        QCOMPARE(actions.size(), qsizetype(expected.size()));
        auto action = actions.cbegin();
        for (const Entry& entry : expected) {
            QCOMPARE((*action)->objectName(), QString::fromLatin1(entry.name));
            // A separator must have a null caption in the list, and its object name is still
            // checked.
            QCOMPARE((*action)->isSeparator(), entry.caption == nullptr);
            if (entry.caption != nullptr) {
                QCOMPARE((*action)->text(), QString::fromLatin1(entry.caption));
            }
            QVERIFY((*action)->shortcut().isEmpty());
            QVERIFY(!(*action)->isCheckable());
            QVERIFY((*action)->isEnabled());
            ++action;
        }
    };

    // The bar must hold exactly File, Help and Donate in that order.
    const QList<QAction*> bar = fixture_.window()->menuBar()->actions();
    check(bar, {{"mnuFile", "&File"}, {"mnuHelp", "&Help"}, {"mnuDonate", "&Donate"}});
    // Donate is a command directly on the bar, so activating it runs at once instead of opening a
    // popup.
    QVERIFY(bar.at(2)->menu() == nullptr); // a command on the bar, without submenu
    // File and Help are expected to carry submenus; menu() is used directly on them.
    check(bar.at(0)->menu()->actions(), {{"mnuExit", "E&xit"}});
    check(bar.at(1)->menu()->actions(), {{"mnuOnline", "&Online Help"},
                                         {"mnuVisit", "&Visit Us Online"},
                                         {"mnuSep2", nullptr},
                                         {"mnuUpdate", "Check for Software &Update"},
                                         {"mnuSep3", nullptr},
                                         {"mnuAbout", "&About Software"}});
}

void TestMenusAndLinks::everyEntryOpensItsPage_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("name");
    // The rotation rows show that 0.0 puts lblCobrand in front and 0.5 puts lblFullBrand in front.
    QTest::addColumn<float>("rotation"); // the fraction that decides the promotion label
    QTest::addColumn<QString>("address");

    const QString main = QStringLiteral("frmMain");
    const QString about = QStringLiteral("frmAbout");
    QTest::newRow("Online Help") << main << "mnuOnline" << 0.0F
                                 << productPage("/tarvo-free-viziv-ezezu-ruvera-dezaze-help.html");
    QTest::newRow("Visit Us Online") << main << "mnuVisit" << 0.0F << publisherHome();
    QTest::newRow("Check for Software Update")
        << main << "mnuUpdate" << 0.0F
        << productPage("/download-tarvo-free-viziv-ezezu-ruvera-dezaze.html");
    QTest::newRow("Donate") << main << "mnuDonate" << 0.0F << helpPage("/donate.html");
    QTest::newRow("banner Label14") << main << "Label14" << 0.5F << publisherHome();
    QTest::newRow("main lblCobrand") << main << "lblCobrand" << 0.0F << helpPage("/co-brand.html");
    QTest::newRow("main lblFullBrand")
        << main << "lblFullBrand" << 0.5F << helpPage("/fully-branded.html");
    // In the About box the label named lblCobrand opens the fully branded page, unlike the main
    // window's label of the same name.
    QTest::newRow("About lblHomePage") << about << "lblHomePage" << 0.0F << publisherHome();
    QTest::newRow("About lblCobrand")
        << about << "lblCobrand" << 0.0F << helpPage("/fully-branded.html");
}

void TestMenusAndLinks::everyEntryOpensItsPage()
{
    QFETCH(QString, form);
    QFETCH(QString, name);
    QFETCH(float, rotation);
    QFETCH(QString, address);

    // Exactly one fraction is queued, for the single draw that CoBrand_Randomize makes.
    fixture_.recorders().random.fractions = {rotation};
    fixture_.window()->CoBrand_Randomize();
    std::unique_ptr<frmAbout> box;
    QWidget* owner = fixture_.window();
    // The About box is parented to the main window and owned by the unique_ptr, so it is deleted
    // at the end of this test, before cleanup stops the fixture.
    if (form == QLatin1String("frmAbout")) {
        box = std::make_unique<frmAbout>(fixture_.window());
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        owner = box.get();
    }

    // Names are looked up as actions first; anything else must be a link label. Each entry is
    // activated twice so that every activation has to open the page once more, with no second
    // press swallowed.
    if (auto* entry = owner->findChild<QAction*>(name)) {
        entry->trigger();
        entry->trigger();
    } else {
        auto* link = owner->findChild<platform::LinkLabel*>(name);
        QVERIFY(link != nullptr);
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        // The click goes to the window at the label's centre, not to the label object, so the
        // label must be the widget on top there.
        clickWindowAt(owner, centreInWindow(link));
        clickWindowAt(owner, centreInWindow(link));
    }

    // Exactly two entries, both the expected address, and nothing else.
    QCOMPARE(fixture_.recorders().urlOpener.opened, (QStringList{address, address}));
    QVERIFY(fixture_.recorders().messageBoxes.shown.isEmpty());
    // Opening a page changes nothing on screen: the box stays, the window keeps its page.
    QVERIFY(owner->isVisible());
    // The main page frame still owns the widget at its centre, so opening a page did not switch
    // the window to another page.
    QVERIFY(fixture_.control<QWidget>("fraMain")->isAncestorOf(
        fixture_.window()->childAt(centreInWindow(fixture_.control<QWidget>("fraMain")))));
}

void TestMenusAndLinks::linksFromTheKeyboard_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("resultPage");
    QTest::addColumn<float>("rotation"); // the fraction that decides the promotion label
    QTest::addColumn<int>("key");
    // Focus is put on this control, and the first Tab must then reach the first link.
    QTest::addColumn<QString>("last"); // the last control of the form's own order
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QStringList>("addresses");
    // After the last link, Tab must wrap round to this control.
    QTest::addColumn<QString>("first"); // where Tab goes after the links

    const QString main = QStringLiteral("frmMain");
    const QString about = QStringLiteral("frmAbout");
    const QString coBrand = helpPage("/co-brand.html");
    const QString fullyBranded = helpPage("/fully-branded.html");
    QTest::newRow("entry page, co-brand offer, Return")
        << main << false << 0.0F << int(Qt::Key_Return) << "cboName"
        << QStringList{"Label14", "lblCobrand"} << QStringList{publisherHome(), coBrand}
        << "txtNameFirst";
    QTest::newRow("entry page, fully branded offer, Space")
        << main << false << 0.5F << int(Qt::Key_Space) << "cboName"
        << QStringList{"Label14", "lblFullBrand"} << QStringList{publisherHome(), fullyBranded}
        << "txtNameFirst";
    // On the result page cmdBack is both where tabbing starts and where it returns after the two
    // links.
    QTest::newRow("result page, keypad Enter")
        << main << true << 0.5F << int(Qt::Key_Enter) << "cmdBack"
        << QStringList{"Label14", "lblFullBrand"} << QStringList{publisherHome(), fullyBranded}
        << "cmdBack";
    QTest::newRow("About box, Return") << about << false << 0.0F << int(Qt::Key_Return) << "cmdOK"
                                       << QStringList{"lblHomePage", "lblCobrand"}
                                       << QStringList{publisherHome(), fullyBranded} << "cmdOK";
    QTest::newRow("About box, Space") << about << false << 0.0F << int(Qt::Key_Space) << "cmdOK"
                                      << QStringList{"lblHomePage", "lblCobrand"}
                                      << QStringList{publisherHome(), fullyBranded} << "cmdOK";
}

void TestMenusAndLinks::linksFromTheKeyboard()
{
    QFETCH(QString, form);
    QFETCH(bool, resultPage);
    QFETCH(float, rotation);
    QFETCH(int, key);
    QFETCH(QString, last);
    QFETCH(QStringList, links);
    QFETCH(QStringList, addresses);
    QFETCH(QString, first);

    fixture_.recorders().random.fractions = {rotation};
    fixture_.window()->CoBrand_Randomize();
    if (resultPage) {
        showResultPage();
    }
    std::unique_ptr<frmAbout> box;
    QWidget* owner = fixture_.window();
    if (form == QLatin1String("frmAbout")) {
        box = std::make_unique<frmAbout>(fixture_.window());
        box->show();
        // Key clicks go to the focus widget of the active window, so the test waits until the
        // About box really is active.
        box->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), box.get());
        owner = box.get();
    }

    // qPrintable's temporary buffer stays valid for the duration of this call only.
    testsupport::controlOf(*owner, qPrintable(last))->setFocus(Qt::TabFocusReason);
    QStringList opened;
    // For each link: Tab onto it, check its name, press the activation key, then compare the whole
    // recorded list, so each press must add exactly one address in order.
    for (int i = 0; i < links.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), links.at(i));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        opened.append(addresses.at(i));
        // One page per key press, and nothing else: the About box stays open.
        QCOMPARE(fixture_.recorders().urlOpener.opened, opened);
        QVERIFY(owner->isVisible());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), first);
    QVERIFY(fixture_.recorders().messageBoxes.shown.isEmpty());
}

void TestMenusAndLinks::doubleClickOnLinkOpensTwice()
{
    auto* banner = fixture_.control<platform::LinkLabel>("Label14");
    // A double click sends two clicks; the expected list of two addresses means each click opens
    // the page and the double-click event itself adds no third.
    QTest::mouseDClick(fixture_.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       centreInWindow(banner));

    QCOMPARE(fixture_.recorders().urlOpener.opened,
             (QStringList{publisherHome(), publisherHome()}));
}

void TestMenusAndLinks::menusFromTheKeyboard_data()
{
    QTest::addColumn<int>("menuKey");
    // For rows with entryKey 0, Alt plus menuKey alone must open the page without any popup.
    QTest::addColumn<int>("entryKey"); // 0: the bar command runs at once
    QTest::addColumn<QString>("address");

    QTest::newRow("Alt+D") << int(Qt::Key_D) << 0 << helpPage("/donate.html");
    QTest::newRow("Alt+H, O") << int(Qt::Key_H) << int(Qt::Key_O)
                              << productPage("/tarvo-free-viziv-ezezu-ruvera-dezaze-help.html");
    QTest::newRow("Alt+H, V") << int(Qt::Key_H) << int(Qt::Key_V) << publisherHome();
    QTest::newRow("Alt+H, U") << int(Qt::Key_H) << int(Qt::Key_U)
                              << productPage("/download-tarvo-free-viziv-ezezu-ruvera-dezaze.html");
}

void TestMenusAndLinks::menusFromTheKeyboard()
{
    QFETCH(int, menuKey);
    QFETCH(int, entryKey);
    QFETCH(QString, address);

    QTest::keyClick(fixture_.window(), Qt::Key(menuKey), Qt::AltModifier);
    if (entryKey == 0) {
        // A bar command runs without opening a popup menu.
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    } else {
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        // Alt+H opens the Help menu's popup, whose object name is mnuHelp; the entry key is the
        // access letter in the entry's caption.
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("mnuHelp"));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key(entryKey));
    }

    // QTRY_COMPARE waits, since the chosen entry may only run after its popup has closed.
    QTRY_COMPARE(fixture_.recorders().urlOpener.opened, QStringList{address});
    QVERIFY(QApplication::activePopupWidget() == nullptr);
}

// Alt+D is the access key both of the result page's button and of the Donate command; which one
// runs depends on the page in front.
void TestMenusAndLinks::altDFollowsThePageInFront()
{
    // Result page: "&Do It Once Again" is the one seen, and it takes the key.
    showResultPage();
    QTest::keyClick(fixture_.window(), Qt::Key_D, Qt::AltModifier);
    // Alt+D on the result page returns to the entry page, clears the first name and opens nothing.
    QTRY_VERIFY(fixture_.control<QWidget>("fraMain")->isAncestorOf(
        fixture_.window()->childAt(centreInWindow(fixture_.control<QWidget>("fraMain")))));
    QVERIFY(fixture_.control<QLineEdit>("txtNameFirst")->text().isEmpty());
    QVERIFY(fixture_.recorders().urlOpener.opened.isEmpty());

    // Entry page again: the key belongs to "&Donate".
    QTest::keyClick(fixture_.window(), Qt::Key_D, Qt::AltModifier);
    // On the entry page the same key now reaches Donate.
    QTRY_COMPARE(fixture_.recorders().urlOpener.opened, QStringList{helpPage("/donate.html")});

    // And once more on the result page, so the first press was no accident of start-up.
    showResultPage();
    QTest::keyClick(fixture_.window(), Qt::Key_D, Qt::AltModifier);
    // The result page takes Alt+D again, so the recorded list stays at the single Donate entry.
    QTRY_VERIFY(fixture_.control<QLineEdit>("txtNameLast")->text().isEmpty());
    QCOMPARE(fixture_.recorders().urlOpener.opened.size(), 1);
}

void TestMenusAndLinks::linkLabelsLook_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // The expected geometry in twips, converted by platform::twipsRect to pixels before the
    // comparison.
    QTest::addColumn<QRect>("twips");

    QTest::newRow("Label14") << "Label14"
                             << QStringLiteral("The Most Popular Online Quorel Discussion Forum. "
                                               "Click Here To Visit www.") +
                                    platform::fromUtf8(web::PublisherSiteDisplayName) +
                                    QStringLiteral(" Now.")
                             << QRect(120, 30, 5310, 435);
    // One ampersand shown for the doubled one; the double spaces stay.
    QTest::newRow("lblCobrand")
        << "lblCobrand"
        << "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put "
           "your site's name &  link here. See \"Help\" for details. Click Here for more info on "
           "co-branding."
        << QRect(120, 120, 5235, 840);
    // Shares lblCobrand's twips rectangle, so the two promotion labels cover the same area and
    // only the one on top is seen.
    QTest::newRow("lblFullBrand")
        << "lblFullBrand"
        << "Home Business Opportunity. Start your own Internet business and make money online. Get "
           "this software fully branded for your website. Click here for more details."
        << QRect(120, 120, 5235, 840);
}

void TestMenusAndLinks::linkLabelsLook()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);

    const auto* link = fixture_.control<platform::LinkLabel>(qPrintable(name));
    QCOMPARE(link->text(), caption);
    // Plain text, so the ampersand and quotation marks appear literally instead of being read as
    // markup.
    QCOMPARE(link->textFormat(), Qt::PlainText);
    QCOMPARE(link->geometry(),
             platform::twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    QCOMPARE(testsupport::faceShown(link->font()), testsupport::verdanaAsShown());
    QCOMPARE(link->font().pointSizeF(), 8.25);
    QVERIFY(link->font().bold());
    QVERIFY(link->font().underline());
    // Pure blue text on an opaque white background.
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(link->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(link->autoFillBackground()); // opaque: the label behind cannot show through
    // Only the horizontal bits are compared, so the vertical alignment may be anything.
    QCOMPARE(link->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
}

void TestMenusAndLinks::rotationBringsOneLabelToFront_data()
{
    QTest::addColumn<float>("fraction");
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("address");

    const QString cobrand = QStringLiteral("lblCobrand");
    const QString full = QStringLiteral("lblFullBrand");
    const QString cobrandPage = helpPage("/co-brand.html");
    const QString fullPage = helpPage("/fully-branded.html");
    // The row names give the draw each fraction yields, from 1 to 6, with 0.999 still giving 6;
    // odd draws put lblCobrand in front and even draws put lblFullBrand in front, for example 0.17
    // draws 2 and shows lblFullBrand.
    QTest::newRow("0.0 draws 1") << 0.0F << cobrand << cobrandPage;
    QTest::newRow("0.17 draws 2") << 0.17F << full << fullPage;
    QTest::newRow("0.34 draws 3") << 0.34F << cobrand << cobrandPage;
    QTest::newRow("0.5 draws 4") << 0.5F << full << fullPage;
    QTest::newRow("0.67 draws 5") << 0.67F << cobrand << cobrandPage;
    QTest::newRow("0.84 draws 6") << 0.84F << full << fullPage;
    QTest::newRow("0.999 draws 6") << 0.999F << full << fullPage;
}

void TestMenusAndLinks::rotationBringsOneLabelToFront()
{
    QFETCH(float, fraction);
    QFETCH(QString, front);
    QFETCH(QString, address);

    // Start from the other label in front, so the rotation has to move something.
    const QString other = front == QLatin1String("lblCobrand") ? QStringLiteral("lblFullBrand")
                                                               : QStringLiteral("lblCobrand");
    fixture_.control<QWidget>(qPrintable(other))->raise();

    fixture_.recorders().random.fractions = {fraction};
    fixture_.window()->CoBrand_Randomize();
    // One call to CoBrand_Randomize makes exactly one draw.
    QCOMPARE(fixture_.recorders().random.draws, 1);
    QCOMPARE(promotionInFront()->objectName(), front);

    // Nothing else the user does moves it: a reading, another one, back again.
    showResultPage();
    QTest::mouseClick(fixture_.control<QPushButton>("cmdBack"), Qt::LeftButton);
    QTest::keyClick(fixture_.window(), Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QCOMPARE(promotionInFront()->objectName(), front);
    QCOMPARE(fixture_.recorders().random.draws, 1);

    // A click at the frame's centre opens only the front label's page, so the label behind it
    // receives nothing.
    clickWindowAt(fixture_.window(), centreInWindow(fixture_.control<QWidget>("fraFullBrand")));
    QCOMPARE(fixture_.recorders().urlOpener.opened, QStringList{address});
}

void TestMenusAndLinks::clickBesideTheFrontLabelDoesNothing()
{
    // A fraction of 0.0 puts lblCobrand in front.
    fixture_.recorders().random.fractions = {0.0F};
    fixture_.window()->CoBrand_Randomize();
    const auto* frame = fixture_.control<QGroupBox>("fraFullBrand");
    // lblCobrand is a child of the frame, so its geometry is already in the frame's coordinates,
    // the same as the two points below.
    const QRect label = fixture_.control<QWidget>("lblCobrand")->geometry();
    // Between the frame's edge and the label, left of it and below it.
    const QPoint left(label.left() / 2, label.center().y());
    const QPoint below(label.center().x(), (label.bottom() + frame->height()) / 2);
    for (const QPoint& inFrame : {left, below}) {
        // Guards that each point really is outside the label, so a click there can never count as
        // a hit.
        QVERIFY(!label.contains(inFrame));
        clickWindowAt(fixture_.window(), frame->mapTo(fixture_.window(), inFrame));
    }
    QVERIFY(fixture_.recorders().urlOpener.opened.isEmpty());
}

void TestMenusAndLinks::exitClosesLikeTheCloseButton()
{
    // The counter lives on the stack until the end of the test, so it outlives the close that the
    // trigger causes.
    CloseCounter counter;
    fixture_.window()->installEventFilter(&counter);

    fixture_.control<QAction>("mnuExit")->trigger();

    // Exit produces exactly one close event, as the title bar's close button does, and it hides
    // the window without opening any page.
    QCOMPARE(counter.closes, 1);
    QVERIFY(!fixture_.window()->isVisible());
    QVERIFY(fixture_.recorders().urlOpener.opened.isEmpty());
}

QTEST_MAIN(TestMenusAndLinks)
#include "tst_menusandlinks.moc"
