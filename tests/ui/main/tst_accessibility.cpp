/*
 * Tests that the main window, its About box and the exit screen show their controls to assistive
 * technologies as a screen reader would find them. Each data row names a state, and enter() puts
 * the fixture's main window into it or opens a dialog, then records that window in shown_ so
 * control() looks up widgets there. The helpers walk the accessibility tree down from the window's
 * interface and collect every interface reached. The tests check that list for roles, names,
 * labels, states, focusable controls, hidden pages, page switches and link actions. init starts a
 * fresh fixture for every row, and cleanup removes the dialogs before stopping it.
 */
#include "platform/accessibility/AccessibleInterfaces.h"
#include "platform/values/Text.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/Recorders.h"
#include "ui/exit/frmNagScreen2.h"
#include "ui/main/frmAbout.h"
#include "ui/main/frmMain.h"
#include "web/Hosts.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

// What a screen reader finds in each window and on each page: walking the accessibility tree
// down from the window, as assistive technologies do.

namespace {

// Every interface reached from the node by going down its children.
void walk(QAccessibleInterface* node, QList<QAccessibleInterface*>& reached)
{
    // The node goes in before its children, so the list is in depth-first pre-order. A child slot
    // that yields null is skipped, and nothing below it is reached.
    reached.append(node);
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i)) {
            walk(child, reached);
        }
    }
}

// The window's own interface is the first entry. Only children the tree reports are walked, so a
// widget left out of its parent's child list never appears.
QList<QAccessibleInterface*> reachable(QWidget* window)
{
    QList<QAccessibleInterface*> reached;
    walk(QAccessible::queryAccessibleInterface(window), reached);
    return reached;
}

// A linear search that compares object pointers and returns the first match. It returns null when
// the object is not in the list, for example a widget on a page the walk never reached.
QAccessibleInterface* reachedFor(const QList<QAccessibleInterface*>& reached, const QObject* object)
{
    for (QAccessibleInterface* node : reached) {
        if (node->object() == object) {
            return node;
        }
    }
    return nullptr;
}

// The label a screen reader reads before the control, when one is related to it (on this
// desktop a selector is named by its current entry and labelled by its caption).
QString labelOf(QAccessibleInterface* node)
{
    // Only the first Label relation counts. Each relation is a pair of interface and relation
    // type, so .first is the labelling interface, and its Name is what gets read. With no relation
    // the result is an empty string, which matches the empty label column in the data.
    const auto labels = node->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
}

// The deepest interface a screen reader finds at a point of the screen.
QAccessibleInterface* deepestAt(QAccessibleInterface* node, QPoint global)
{
    // childAt takes global screen coordinates. The loop goes down while some child contains the
    // point. If the starting node has no child there, the starting node itself is returned.
    while (QAccessibleInterface* inner = node->childAt(global.x(), global.y())) {
        node = inner;
    }
    return node;
}

// For failure messages: the control's name, or the role and name of an interface with no object
// of its own (an entry in a list).
QByteArray describe(QAccessibleInterface* node)
{
    // Widgets are described by their objectName. Interfaces without an object are described by
    // their numeric role and their name, so the failure message still says which node failed.
    const QString described =
        node->object() != nullptr
            ? node->object()->objectName()
            : QStringLiteral("role %1 \"%2\"").arg(node->role()).arg(node->text(QAccessible::Name));
    return described.toUtf8();
}

QString publisherHome()
{
    return QStringLiteral("http://") + platform::fromUtf8(web::PublisherSiteHost);
}

QString helpPage(const char* path)
{
    return QStringLiteral("http://") + platform::fromUtf8(web::PublisherHelpHost) +
           QLatin1String(path);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void controlsAreNamed_data();
    void controlsAreNamed();
    void everyControlTakingTheFocusIsReachedAndNamed_data();
    void everyControlTakingTheFocusIsReachedAndNamed();
    void hiddenPagesAreNotExposed_data();
    void hiddenPagesAreNotExposed();
    void pageChangesReachTheSameInterfaces_data();
    void pageChangesReachTheSameInterfaces();
    void pressingALinkFollowsIt_data();
    void pressingALinkFollowsIt();

private:
    // Brings the program to the state and returns the window to read.
    QWidget* enter(const QString& state);
    void chooseMode(int entry);
    // Looks in shown_, so after enter() opens a dialog this finds the dialog's widgets.
    // fixture_.control always looks in the main window.
    template <typename T = QWidget> T* control(const char* name) const
    {
        return testsupport::controlOf<T>(*shown_, name);
    }

    // Owns the main window and the recorders that capture random draws, opened URLs and message
    // boxes.
    testsupport::MainWindowFixture fixture_;
    // The About box is made with the main window as its parent. It and exitScreen_ exist only in
    // the states that open them.
    std::unique_ptr<frmAbout> about_;
    std::unique_ptr<frmNagScreen2> exitScreen_;
    // The window the current row inspects. It is the fixture's main window after init, a dialog
    // after entering a dialog state, and null after cleanup.
    QWidget* shown_ = nullptr;
};

void TestAccessibility::initTestCase()
{
    // Installed once, before any test queries an interface, so that every interface the tests read
    // comes from the program's own factories.
    platform::installAccessibleInterfaces();
}

void TestAccessibility::init()
{
    // If the fixture cannot start, the row fails here and its test body does not run.
    QVERIFY(fixture_.start());
    shown_ = fixture_.window();
}

void TestAccessibility::cleanup()
{
    // The dialogs are destroyed before the fixture stops, so the About box goes before the main
    // window that parents it.
    about_.reset();
    exitScreen_.reset();
    fixture_.stop();
    shown_ = nullptr;
}

void TestAccessibility::chooseMode(int entry)
{
    // The mode is chosen with the keyboard, as a user would. Up moves toward entry 0 and Down
    // moves from entry 0 to entry 1. The comparison fails when the selection ends on any other
    // entry than the one asked for.
    auto* selector = fixture_.control<QComboBox>("cboName");
    selector->setFocus();
    QTest::keyClick(selector, entry == 0 ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(selector->currentIndex(), entry);
}

QWidget* TestAccessibility::enter(const QString& state)
{
    // 6 x 0.5 + 1 = 4 puts the fully branded offer in front, 6 x 0 + 1 = 1 the co-brand one.
    fixture_.recorders().random.fractions = {state == QLatin1String("nickname") ? 0.0F : 0.5F};
    // The promotion is re-drawn with the fraction just recorded, so the offer in front is fixed
    // before any step of the state runs. The "full name" state ends here because no branch below
    // matches it.
    fixture_.window()->CoBrand_Randomize();
    if (state == QLatin1String("nickname")) {
        chooseMode(1);
    } else if (state == QLatin1String("result")) {
        // Both name boxes are filled before proceed is clicked, so the click brings the result
        // page in front.
        fixture_.control<QLineEdit>("txtNameFirst")->setText(QStringLiteral("Emma"));
        fixture_.control<QLineEdit>("txtNameLast")->setText(QStringLiteral("Rodriguez"));
        fixture_.control<QPushButton>("cmdProceed")->click();
    } else if (state == QLatin1String("About box")) {
        about_ = std::make_unique<frmAbout>(fixture_.window());
        about_->show();
        shown_ = about_.get();
    } else if (state == QLatin1String("exit screen")) {
        exitScreen_ = std::make_unique<frmNagScreen2>();
        // Delete-on-close is turned off so that closing the screen cannot delete a widget the
        // unique_ptr still owns.
        exitScreen_->setAttribute(Qt::WA_DeleteOnClose, false);
        exitScreen_->show();
        shown_ = exitScreen_.get();
    }
    // qFatal stops the whole run, not just this row. Every later check needs a shown window with a
    // real screen geometry, and deepestAt works by screen position.
    if (!QTest::qWaitForWindowExposed(shown_)) {
        qFatal("the window for %s did not show", qPrintable(state));
    }
    return shown_;
}

void TestAccessibility::controlsAreNamed_data()
{
    // One row per control and state: the state to enter, the control's objectName, and the role,
    // name and label the tree must report.
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label"); // empty: none related

    // Roles are stored as int because the role column is an int column, and the test compares
    // int(node->role()).
    const int text = QAccessible::EditableText;
    const int button = QAccessible::PushButton;
    const int link = QAccessible::Link;
    const QString banner =
        QStringLiteral("The Most Popular Online Quorel Discussion Forum. Click Here To Visit ") +
        platform::fromUtf8(web::PublisherSiteWwwDisplayName) + QStringLiteral(" Now.");
    const QString fullyBranded =
        QStringLiteral("Home Business Opportunity. Start your own Internet business and make "
                       "money online. Get this software fully branded for your website. Click "
                       "here for more details.");
    const QString coBrand =
        QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic to "
                       "your site. Put your site's name &  link here. See \"Help\" for details. "
                       "Click Here for more info on co-branding.");

    // The main window, the About box and the exit screen are all expected to carry this same name.
    const QString title = QStringLiteral("Tarvo Viziv Ezezu Ruvera Dezaze v1.0");
    QTest::newRow("full name: window") << "full name"
                                       << "frmMain" << int(QAccessible::Window) << title << "";
    QTest::newRow("full name: first") << "full name"
                                      << "txtNameFirst" << text << "First"
                                      << "";
    QTest::newRow("full name: last") << "full name"
                                     << "txtNameLast" << text << "Last"
                                     << "";
    QTest::newRow("full name: selector")
        << "full name"
        << "cboName" << int(QAccessible::ComboBox) << "Enter Your Full Name"
        << "Name";
    QTest::newRow("full name: button")
        << "full name"
        << "cmdProceed" << button << "Get My Viziv Ezezu Ruvera Dezaze"
        << "";
    QTest::newRow("full name: banner") << "full name"
                                       << "Label14" << link << banner << "";
    QTest::newRow("full name: promotion") << "full name"
                                          << "lblFullBrand" << link << fullyBranded << "";
    QTest::newRow("nickname: box") << "nickname"
                                   << "txtNickName" << text << "Enter Your Nickname"
                                   << "";
    // In the nickname state the selector's name follows its current entry, while its label stays
    // the caption "Name".
    QTest::newRow("nickname: selector")
        << "nickname"
        << "cboName" << int(QAccessible::ComboBox) << "Enter Your Nickname"
        << "Name";
    QTest::newRow("nickname: button")
        << "nickname"
        << "cmdProceed" << button << "Get My Viziv Ezezu Ruvera Dezaze"
        << "";
    QTest::newRow("nickname: other promotion") << "nickname"
                                               << "lblCobrand" << link << coBrand << "";
    // On the result page the back button carries a related label as well as its own name.
    QTest::newRow("result: button") << "result"
                                    << "cmdBack" << button << "Do It Once Again"
                                    << "Tarvo Viziv Ezezu Ruvera Dezaze";
    QTest::newRow("result: banner") << "result"
                                    << "Label14" << link << banner << "";
    // The result page is a frame exposed with the Grouping role and named by its heading.
    QTest::newRow("result: page") << "result"
                                  << "fraResult" << int(QAccessible::Grouping)
                                  << "Tarvo Viziv Ezezu Ruvera Dezaze"
                                  << "";
    // The link text uses the host in lower case, so the expected name lowers it too.
    QTest::newRow("About: home page") << "About box"
                                      << "lblHomePage" << link
                                      << QStringLiteral("Click here to visit http://") +
                                             platform::fromUtf8(web::PublisherSiteWwwHost).toLower()
                                      << "";
    QTest::newRow("About: offer") << "About box"
                                  << "lblCobrand" << link << "Click here for more details"
                                  << "";
    QTest::newRow("About: box") << "About box"
                                << "frmAbout" << int(QAccessible::Dialog) << title << "";
    QTest::newRow("About: OK") << "About box"
                               << "cmdOK" << button << "OK"
                               << "";
    QTest::newRow("exit: window") << "exit screen"
                                  << "frmNagScreen2" << int(QAccessible::Window) << title << "";
    QTest::newRow("exit: check box")
        << "exit screen"
        << "Check1" << int(QAccessible::CheckBox)
        << QStringLiteral("Click Here To Visit ") +
               platform::fromUtf8(web::PublisherSiteWwwDisplayName) + QStringLiteral(" Now")
        << "";
    QTest::newRow("exit: button") << "exit screen"
                                  << "cmdClose" << button << "Exit"
                                  << "";
    // The catalogue link on the exit screen is the one exit control with a related label.
    QTest::newRow("exit: catalogue")
        << "exit screen"
        << "lblGoToHome" << link << "Click Here To Visit Quorel Softwares"
        << "Download Quorel Softwares";
}

void TestAccessibility::controlsAreNamed()
{
    QFETCH(QString, state);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, label);

    QWidget* window = enter(state);
    // The window itself is matched by objectName, because control() searches only the window's
    // children.
    QWidget* widget = control == window->objectName() ? window : this->control(qPrintable(control));
    // The node must be found in the walk from the window. A control whose interface can be queried
    // but that hangs under a hidden page fails the next check.
    QAccessibleInterface* node = reachedFor(reachable(window), widget);

    QVERIFY2(node != nullptr, "not reached from the window");
    QCOMPARE(int(node->role()), role);
    QCOMPARE(node->text(QAccessible::Name), name);
    QCOMPARE(labelOf(node), label);
    QVERIFY(!node->state().invisible);
    QVERIFY(!node->state().offscreen);
}

void TestAccessibility::everyControlTakingTheFocusIsReachedAndNamed_data()
{
    QTest::addColumn<QString>("state");
    // Only the total is compared. Each row's sum is the count of keyboard-reachable controls plus
    // the count of link labels, so 4 + 2 = 6 for the full-name page.
    QTest::addColumn<int>("expected"); // controls the keyboard reaches there

    // The controls, then the link labels: the banner and the promotion label in front.
    QTest::newRow("full name") << "full name" << 4 + 2;
    QTest::newRow("nickname") << "nickname" << 3 + 2;
    QTest::newRow("result") << "result" << 1 + 2;
    QTest::newRow("About box") << "About box" << 1 + 2;
    QTest::newRow("exit screen") << "exit screen" << 8 + 1;
}

void TestAccessibility::everyControlTakingTheFocusIsReachedAndNamed()
{
    QFETCH(QString, state);
    QFETCH(int, expected);

    QWidget* window = enter(state);
    const QList<QAccessibleInterface*> reached = reachable(window);

    // Tab reaches the controls of the pages in front, and a screen reader must know each of them.
    int focusable = 0;
    // Four filters apply: a widget must belong to this window, so child windows are skipped, and
    // it must be enabled, visible and have TabFocus in its policy. Masking with TabFocus also
    // counts StrongFocus and WheelFocus widgets, since those policies include the TabFocus bit.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() != window || !widget->isEnabled() ||
            (widget->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || !widget->isVisible()) {
            continue;
        }
        ++focusable;
        QAccessibleInterface* node = reachedFor(reached, widget);
        QVERIFY2(node != nullptr, qPrintable(widget->objectName()));
        QVERIFY2(node->state().focusable, qPrintable(widget->objectName()));
        // Name and label are joined, so a control counts as announced if either one is non-blank.
        const QString announced = node->text(QAccessible::Name) + labelOf(node);
        QVERIFY2(!announced.trimmed().isEmpty(), qPrintable(widget->objectName()));
    }
    QCOMPARE(focusable, expected);

    // And nothing it can land on is nameless.
    for (QAccessibleInterface* node : reached) {
        const QAccessible::State nodeState = node->state();
        if (nodeState.focusable && !nodeState.invisible) {
            QVERIFY2(!(node->text(QAccessible::Name) + labelOf(node)).trimmed().isEmpty(),
                     describe(node).constData());
        }
    }
}

void TestAccessibility::hiddenPagesAreNotExposed_data()
{
    QTest::addColumn<QString>("state");
    // Each row pairs a widget that must be hidden in that state with the sibling shown in its
    // place.
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QString>("inFront");

    QTest::newRow("full name: result page") << "full name"
                                            << "fraResult"
                                            << "fraMain";
    QTest::newRow("full name: nickname frame") << "full name"
                                               << "fraNickName"
                                               << "fraFullName";
    QTest::newRow("full name: co-brand offer") << "full name"
                                               << "lblCobrand"
                                               << "lblFullBrand";
    QTest::newRow("nickname: result page") << "nickname"
                                           << "fraResult"
                                           << "fraMain";
    QTest::newRow("nickname: full-name frame") << "nickname"
                                               << "fraFullName"
                                               << "fraNickName";
    QTest::newRow("nickname: fully branded offer") << "nickname"
                                                   << "lblFullBrand"
                                                   << "lblCobrand";
    QTest::newRow("result: entry page") << "result"
                                        << "fraMain"
                                        << "fraResult";
    QTest::newRow("result: co-brand offer") << "result"
                                            << "lblCobrand"
                                            << "lblFullBrand";
}

void TestAccessibility::hiddenPagesAreNotExposed()
{
    QFETCH(QString, state);
    QFETCH(QString, hidden);
    QFETCH(QString, inFront);

    QWidget* window = enter(state);
    QWidget* behind = control(qPrintable(hidden));
    QWidget* front = control(qPrintable(inFront));
    // These checks confirm the widget states first, so any later failure is about the tree and not
    // about the setup.
    QVERIFY(behind->isHidden());
    QVERIFY(front->isVisible());

    // Neither the page nor anything on it is reached from the window.
    const QList<QAccessibleInterface*> reached = reachable(window);
    for (QAccessibleInterface* node : reached) {
        auto* widget = qobject_cast<QWidget*>(node->object());
        QVERIFY2(widget != behind && !behind->isAncestorOf(widget), describe(node).constData());
    }
    // The hidden page is queried directly, since the walk never reaches it. Its own interface must
    // still report invisible.
    QVERIFY(QAccessible::queryAccessibleInterface(behind)->state().invisible);

    QAccessibleInterface* frontPage = reachedFor(reached, front);
    QVERIFY(frontPage != nullptr);
    QVERIFY(!frontPage->state().invisible);
    // The front page's interface must list exactly its direct children that are not hidden. One
    // hidden child in it lowers the expected count by one.
    qsizetype shownChildren = 0;
    for (const QWidget* held : front->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        shownChildren += held->isHidden() ? 0 : 1;
    }
    QCOMPARE(frontPage->childCount(), shownChildren);

    // A screen reader exploring the screen by position finds the page in front.
    QAccessibleInterface* atCentre = deepestAt(QAccessible::queryAccessibleInterface(window),
                                               behind->mapToGlobal(behind->rect().center()));
    auto* found = qobject_cast<QWidget*>(atCentre->object());
    QVERIFY(found != nullptr);
    QVERIFY2(found == front || front->isAncestorOf(found), qPrintable(found->objectName()));
}

void TestAccessibility::pageChangesReachTheSameInterfaces_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("hidden");

    QTest::newRow("to the result") << "proceed"
                                   << "fraResult"
                                   << "fraMain";
    QTest::newRow("back to the entry") << "again"
                                       << "fraMain"
                                       << "fraResult";
    QTest::newRow("to the nickname") << "nickname"
                                     << "fraNickName"
                                     << "fraFullName";
    QTest::newRow("back to the full name") << "full name"
                                           << "fraFullName"
                                           << "fraNickName";
    QTest::newRow("promotion rotates") << "co-brand"
                                       << "lblCobrand"
                                       << "lblFullBrand";
}

void TestAccessibility::pageChangesReachTheSameInterfaces()
{
    QFETCH(QString, change);
    QFETCH(QString, shown);
    QFETCH(QString, hidden);

    // The start state puts the page to be shown behind first. "full name" starts from nickname,
    // "again" from the result page, and every other change from the full-name page; for "co-brand"
    // that page has the fully branded offer in front after the 0.5 draw.
    QWidget* window = enter(change == QLatin1String("full name") ? QStringLiteral("nickname")
                            : change == QLatin1String("again")   ? QStringLiteral("result")
                                                                 : QStringLiteral("full name"));
    // Read before the change: the toolkit keeps these interfaces for the widgets' lifetime.
    QAccessibleInterface* toFront =
        QAccessible::queryAccessibleInterface(control(qPrintable(shown)));
    QAccessibleInterface* toBack =
        QAccessible::queryAccessibleInterface(control(qPrintable(hidden)));
    // Preconditions before the change: the page to be shown is invisible and not reached, and the
    // page to be hidden is visible and reached.
    QVERIFY(toFront->state().invisible);
    QVERIFY(!toBack->state().invisible);
    const QList<QAccessibleInterface*> before = reachable(window);
    QVERIFY(reachedFor(before, toFront->object()) == nullptr);
    QVERIFY(reachedFor(before, toBack->object()) != nullptr);

    if (change == QLatin1String("proceed")) {
        fixture_.control<QLineEdit>("txtNameFirst")->setText(QStringLiteral("Emma"));
        fixture_.control<QLineEdit>("txtNameLast")->setText(QStringLiteral("Rodriguez"));
        fixture_.control<QPushButton>("cmdProceed")->click();
    } else if (change == QLatin1String("again")) {
        fixture_.control<QPushButton>("cmdBack")->click();
    } else if (change == QLatin1String("nickname")) {
        chooseMode(1);
    } else if (change == QLatin1String("full name")) {
        chooseMode(0);
    } else {
        // A fraction of 0 selects the co-brand offer by the same rule enter() uses: 6 x 0 + 1 = 1.
        fixture_.recorders().random.fractions = {0.0F};
        fixture_.window()->CoBrand_Randomize();
    }

    // The interfaces read before the change must now report the new states. The page brought in
    // front must also have a non-empty screen rectangle.
    QVERIFY(!toFront->state().invisible);
    QVERIFY(!toFront->state().offscreen);
    QVERIFY(!toFront->rect().isEmpty());
    QVERIFY(toBack->state().invisible);
    // What the page in front holds is reached now, and nothing of the page that went.
    const QList<QAccessibleInterface*> after = reachable(window);
    // This compares pointers, so the walk must return the very interface read before the change,
    // not a new one made for the same widget.
    QVERIFY(reachedFor(after, toFront->object()) == toFront);
    QVERIFY(reachedFor(after, toBack->object()) == nullptr);
    // Every visible descendant of the new page must be reached. Below, no descendant of the old
    // page may be reached, whether it is visible or not.
    for (QWidget* held : control(qPrintable(shown))->findChildren<QWidget*>()) {
        if (held->isVisible()) {
            QVERIFY2(reachedFor(after, held) != nullptr, qPrintable(held->objectName()));
        }
    }
    for (QWidget* held : control(qPrintable(hidden))->findChildren<QWidget*>()) {
        QVERIFY2(reachedFor(after, held) == nullptr, qPrintable(held->objectName()));
    }
}

void TestAccessibility::pressingALinkFollowsIt_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("link");
    // An empty address also means the link must offer no action at all.
    QTest::addColumn<QString>("address"); // empty: nothing may open

    QTest::newRow("banner") << "full name"
                            << "Label14" << publisherHome();
    QTest::newRow("banner, result page") << "result"
                                         << "Label14" << publisherHome();
    QTest::newRow("fully branded offer in front")
        << "full name"
        << "lblFullBrand" << helpPage("/fully-branded.html");
    // In the full-name state the co-brand offer is behind, so pressing it must open nothing.
    QTest::newRow("co-brand offer behind") << "full name"
                                           << "lblCobrand" << QString();
    QTest::newRow("co-brand offer in front") << "nickname"
                                             << "lblCobrand" << helpPage("/co-brand.html");
    QTest::newRow("About: home page") << "About box"
                                      << "lblHomePage" << publisherHome();
    QTest::newRow("About: offer") << "About box"
                                  << "lblCobrand" << helpPage("/fully-branded.html");
    QTest::newRow("exit: catalogue")
        << "exit screen"
        << "lblGoToHome"
        << QStringLiteral("http://") + platform::fromUtf8(web::PublisherSiteWwwHost) +
               QStringLiteral("/quorelsoftwares");
}

void TestAccessibility::pressingALinkFollowsIt()
{
    QFETCH(QString, state);
    QFETCH(QString, link);
    QFETCH(QString, address);

    // The returned window is not needed here, since control() already reads shown_.
    enter(state);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control(qPrintable(link)));
    QAccessibleActionInterface* actions = node->actionInterface();
    QVERIFY(actions != nullptr);
    // Assistive technologies run the first action as the default one.
    if (!address.isEmpty()) {
        QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
    } else {
        // A link that must open nothing has to list no actions.
        QVERIFY(actions->actionNames().isEmpty());
    }

    // Press is sent even when no action is listed, so the comparison below proves it opens
    // nothing.
    actions->doAction(QAccessibleActionInterface::pressAction());

    // Exactly the expected address is opened, once, or nothing at all when the address is empty.
    // In no case may a message box appear.
    QCOMPARE(fixture_.recorders().urlOpener.opened,
             address.isEmpty() ? QStringList() : QStringList{address});
    QVERIFY(fixture_.recorders().messageBoxes.shown.isEmpty());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
