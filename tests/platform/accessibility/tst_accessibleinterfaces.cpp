#include "platform/accessibility/AccessibleInterfaces.h"
#include "platform/controls/LinkLabel.h"
#include "platform/controls/Stacking.h"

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
    void onlyStackedPagesAreHidden_data();
    void onlyStackedPagesAreHidden();
    void windows_data();
    void windows();
};

void TestAccessibleInterfaces::initTestCase()
{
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

    QTest::newRow("its words, ampersand kept") << "Sites & links  here"
                                               << "" << true << "Sites & links  here" << 1;
    QTest::newRow("a name given wins") << "Click here"
                                       << "Publisher's forum" << true << "Publisher's forum" << 1;
    QTest::newRow("rich-text marks read as they stand") << "<b>Bold</b>"
                                                        << "" << true << "<b>Bold</b>" << 1;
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
    QSignalSpy clicked(&link, &platform::LinkLabel::clicked);

    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&link);
    QCOMPARE(node->role(), QAccessible::Link);
    QCOMPARE(node->text(QAccessible::Name), name);
    QVERIFY(node->state().linked);
    // The keyboard reaches it.
    QVERIFY(node->state().focusable);
    QAccessibleActionInterface* actions = node->actionInterface();
    QVERIFY(actions != nullptr);
    QCOMPARE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()), enabled);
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
    QTest::newRow("access key mark dropped")
        << "&Name" << false << int(QAccessible::Grouping) << "Name";
    QTest::newRow("doubled mark is one ampersand")
        << "Tips && Tricks" << false << int(QAccessible::Grouping) << "Tips & Tricks";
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
    auto* frame = new QGroupBox(&window);
    frame->setCheckable(checkable);
    frame->setTitle(caption);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(frame);

    QCOMPARE(int(node->role()), role);
    QCOMPARE(node->text(QAccessible::Name), name);
}

void TestAccessibleInterfaces::onlyStackedPagesAreHidden_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("secondHidden");

    // Two frames on one rectangle: the one behind is gone for a screen reader.
    QTest::newRow("stacked") << "stacked" << true;
    // A frame that a label merely lies over is no page of a stack: it stays.
    QTest::newRow("overlapped") << "overlapped" << false;
    // Frames side by side.
    QTest::newRow("apart") << "apart" << false;
}

void TestAccessibleInterfaces::onlyStackedPagesAreHidden()
{
    QFETCH(QString, layout);
    QFETCH(bool, secondHidden);

    QWidget window;
    window.resize(400, 200);
    auto* first = new QGroupBox(QStringLiteral("First"), &window);
    auto* second = new QGroupBox(QStringLiteral("Second"), &window);
    new QLabel(QStringLiteral("in the second"), second);
    first->setGeometry(10, 10, 150, 100);
    second->setGeometry(layout == QLatin1String("apart") ? QRect(200, 10, 150, 100)
                                                         : QRect(10, 10, 150, 100));
    if (layout == QLatin1String("overlapped")) {
        second->setGeometry(10, 10, 150, 120);
        auto* over = new QLabel(QStringLiteral("over"), &window);
        over->setGeometry(second->geometry().adjusted(20, 20, -20, -20));
    }
    platform::bringToFront(first);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface* behind = QAccessible::queryAccessibleInterface(second);
    QCOMPARE(bool(behind->state().invisible), secondHidden);
    QCOMPARE(bool(behind->state().offscreen), secondHidden);
    QCOMPARE(behind->childCount(), secondHidden ? 0 : 1);
    QCOMPARE(behind->rect().isEmpty(), secondHidden);
    QCOMPARE(platform::isCoveredPage(second), secondHidden);
    QVERIFY(!platform::isCoveredPage(first));

    // Brought to the front, it is all there again, through the interface already handed out.
    platform::bringToFront(second);
    QVERIFY(!behind->state().invisible);
    QCOMPARE(behind->childCount(), 1);
    QCOMPARE(behind->child(0)->text(QAccessible::Name), QStringLiteral("in the second"));
    QCOMPARE(bool(QAccessible::queryAccessibleInterface(first)->state().invisible),
             layout == QLatin1String("stacked"));
}

void TestAccessibleInterfaces::windows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("role");

    QTest::newRow("window") << int(Qt::Window) << int(QAccessible::Window);
    QTest::newRow("dialog window") << int(Qt::Dialog) << int(QAccessible::Dialog);
    QTest::newRow("tool tip: the toolkit's") << int(Qt::ToolTip) << int(QAccessible::Client);
}

void TestAccessibleInterfaces::windows()
{
    QFETCH(int, type);
    QFETCH(int, role);

    QWidget window(nullptr, Qt::WindowType(type));
    window.setWindowTitle(QStringLiteral("Exit screen"));
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&window);

    QCOMPARE(int(node->role()), role);
    QCOMPARE(node->text(QAccessible::Name), QStringLiteral("Exit screen"));
}

QTEST_MAIN(TestAccessibleInterfaces)
#include "tst_accessibleinterfaces.moc"
