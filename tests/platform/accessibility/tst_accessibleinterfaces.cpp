/*
 * Checks the accessible interfaces registered by platform::installAccessibleInterfaces, by
 * building small widget trees and reading them back through QAccessible::queryAccessibleInterface.
 * Link labels must report the Link role, a name, and a press action that emits clicked only when
 * enabled. Group boxes must give a name with the access-key marks resolved. Hidden siblings must
 * leave their parent's child list and return when shown. Top-level widgets must report a role that
 * follows their window type. Rows marked as the toolkit's expect the role Qt itself gives.
 */
#include "platform/accessibility/AccessibleInterfaces.h"
#include "platform/controls/LinkLabel.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

// The rules behind what assistive technologies see of the program's own kinds of controls, on
// windows made for the purpose.

class TestAccessibleInterfaces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void linkLabels_data();
    void linkLabels();
    void frameNames_data();
    void frameNames();
    void hiddenWidgetsLeaveTheTree_data();
    void hiddenWidgetsLeaveTheTree();
    void windows_data();
    void windows();
};

void TestAccessibleInterfaces::initTestCase()
{
    // Installation happens once, before any slot queries an interface.
    platform::installAccessibleInterfaces();
    // Installing twice changes nothing.
    platform::installAccessibleInterfaces();
}

void TestAccessibleInterfaces::linkLabels_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("givenName");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("clicks");

    // The columns are the label text, a name set with setAccessibleName (empty means none given),
    // whether the label is enabled, the expected accessible name, and the number of clicked
    // signals one press must produce.
    QTest::newRow("its words, ampersand kept") << "Sites & links  here"
                                               << "" << true << "Sites & links  here" << 1;
    QTest::newRow("a name given wins") << "Click here"
                                       << "Publisher's forum" << true << "Publisher's forum" << 1;
    // Markup is not stripped, so the name is the raw text.
    QTest::newRow("rich-text marks read as they stand") << "<b>Bold</b>"
                                                        << "" << true << "<b>Bold</b>" << 1;
    // A disabled label lists no press action, and calling the action anyway must emit nothing.
    QTest::newRow("disabled: not pressed") << "Click here"
                                           << "" << false << "Click here" << 0;
}

void TestAccessibleInterfaces::linkLabels()
{
    QFETCH(QString, text);
    QFETCH(QString, givenName);
    QFETCH(bool, enabled);
    QFETCH(QString, name);
    QFETCH(int, clicks);

    QWidget window;
    window.resize(300, 100);
    platform::LinkLabel link(text, &window);
    link.setGeometry(10, 10, 200, 30);
    link.setAccessibleName(givenName);
    link.setEnabled(enabled);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The spy is attached just before the press below, so it counts only that press.
    QSignalSpy clicked(&link, &platform::LinkLabel::clicked);

    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&link);
    QCOMPARE(node->role(), QAccessible::Link);
    QCOMPARE(node->text(QAccessible::Name), name);
    QVERIFY(node->state().linked);
    // The keyboard reaches it.
    QVERIFY(node->state().focusable);
    QAccessibleActionInterface* actions = node->actionInterface();
    QVERIFY(actions != nullptr);
    // The press action is listed exactly when the label is enabled.
    QCOMPARE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()), enabled);
    // The press is tried in every row, including the disabled one, where the count must stay 0.
    actions->doAction(QAccessibleActionInterface::pressAction());

    QCOMPARE(clicked.count(), clicks);
}

void TestAccessibleInterfaces::frameNames_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");

    QTest::newRow("caption") << "Refer A Friend" << false << int(QAccessible::Grouping)
                             << "Refer A Friend";
    // A single & marks the access key and is dropped. A doubled && stands for one literal
    // ampersand.
    QTest::newRow("access key mark dropped")
        << "&Name" << false << int(QAccessible::Grouping) << "Name";
    QTest::newRow("doubled mark is one ampersand")
        << "Tips && Tricks" << false << int(QAccessible::Grouping) << "Tips & Tricks";
    // A checkable frame is expected to keep Qt's own CheckBox role.
    QTest::newRow("check box in the caption: the toolkit's")
        << "Options" << true << int(QAccessible::CheckBox) << "Options";
}

void TestAccessibleInterfaces::frameNames()
{
    QFETCH(QString, caption);
    QFETCH(bool, checkable);
    QFETCH(int, role);
    QFETCH(QString, name);

    QWidget window;
    // The frame is owned by window and is never shown, because only its role and name are read.
    auto* frame = new QGroupBox(&window);
    frame->setCheckable(checkable);
    frame->setTitle(caption);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(frame);

    QCOMPARE(int(node->role()), role);
    QCOMPARE(node->text(QAccessible::Name), name);
}

void TestAccessibleInterfaces::hiddenWidgetsLeaveTheTree_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("held");

    // Two pages sharing one rectangle in a plain widget; two labels sharing one in a frame.
    QTest::newRow("page in a plain widget") << "plain"
                                            << "page";
    // In each case both children share one rectangle, so only visibility decides which of them is
    // in the tree.
    QTest::newRow("link in a frame") << "frame"
                                     << "link";
}

void TestAccessibleInterfaces::hiddenWidgetsLeaveTheTree()
{
    QFETCH(QString, container);
    QFETCH(QString, held);

    QWidget window;
    window.resize(400, 200);
    QWidget* holder =
        container == QLatin1String("frame") ? new QGroupBox(&window) : new QWidget(&window);
    holder->setGeometry(0, 0, 400, 200);
    // make builds either a LinkLabel or a page, which is a group box holding a label, so the page
    // case also checks a shown page's own child.
    const auto make = [&](const QString& text) -> QWidget* {
        if (held == QLatin1String("link")) {
            return new platform::LinkLabel(text, holder);
        }
        auto* page = new QGroupBox(text, holder);
        new QLabel(QStringLiteral("on ") + text, page);
        return page;
    };
    QWidget* first = make(QStringLiteral("First"));
    QWidget* second = make(QStringLiteral("Second"));
    first->setGeometry(10, 10, 150, 100);
    second->setGeometry(10, 10, 150, 100);
    // second is hidden before the window is shown, so it is never visible during the first checks.
    second->hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(holder);
    QAccessibleInterface* firstNode = QAccessible::queryAccessibleInterface(first);
    QAccessibleInterface* secondNode = QAccessible::queryAccessibleInterface(second);
    // Only the visible child counts. It is child 0, and the hidden one has index -1, yet the
    // hidden one still has an interface that reports invisible.
    QCOMPARE(node->childCount(), 1);
    QCOMPARE(node->child(0), firstNode);
    QCOMPARE(node->indexOfChild(firstNode), 0);
    QCOMPARE(node->indexOfChild(secondNode), -1);
    QVERIFY(secondNode->state().invisible);

    // Shown instead of the other, it is all there, through the interface already handed out.
    second->show();
    // The interface pointers obtained earlier are reused after the swap, so the tree must follow
    // visibility at the moment of each query.
    first->hide();
    QCOMPARE(node->childCount(), 1);
    QCOMPARE(node->child(0), secondNode);
    QCOMPARE(node->indexOfChild(secondNode), 0);
    QCOMPARE(node->indexOfChild(firstNode), -1);
    QVERIFY(!secondNode->state().invisible);
    QCOMPARE(secondNode->text(QAccessible::Name), QStringLiteral("Second"));
    if (held == QLatin1String("page")) {
        QCOMPARE(secondNode->childCount(), 1);
        // The page's label is its only child, named from the text passed to make.
        QCOMPARE(secondNode->child(0)->text(QAccessible::Name), QStringLiteral("on Second"));
    }
}

void TestAccessibleInterfaces::windows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("role");

    QTest::newRow("window") << int(Qt::Window) << int(QAccessible::Window);
    QTest::newRow("dialog window") << int(Qt::Dialog) << int(QAccessible::Dialog);
    // Qt gives a tool tip the Client role, not Window or Dialog.
    QTest::newRow("tool tip: the toolkit's") << int(Qt::ToolTip) << int(QAccessible::Client);
}

void TestAccessibleInterfaces::windows()
{
    QFETCH(int, type);
    QFETCH(int, role);

    // The widget is never shown. Its role comes from the window flags and its name from the title.
    QWidget window(nullptr, Qt::WindowType(type));
    window.setWindowTitle(QStringLiteral("Exit screen"));
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&window);

    QCOMPARE(int(node->role()), role);
    QCOMPARE(node->text(QAccessible::Name), QStringLiteral("Exit screen"));
}

QTEST_MAIN(TestAccessibleInterfaces)
#include "tst_accessibleinterfaces.moc"
