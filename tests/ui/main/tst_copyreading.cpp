/*
 * Drives the main window through a shared fixture to check two things about the three result
 * texts. They become mouse-selectable only once a reading is shown. Copying them by Ctrl+A and
 * Ctrl+C, by dragging, or from the context menu puts the expected text on the clipboard. Each test
 * starts a fresh window in init and seeds the clipboard with a known marker, so a copy that does
 * nothing can be told apart. showReading fills the entry page and presses proceed. resultStops
 * sets the focus on the back button before listing the Tab stops, so lists taken before and after
 * a copy can be compared.
 */
#include "engine/InterpretationCatalogue.h"
#include "platform/values/Text.h"
#include "tests/support/Controls.h"
#include "tests/support/MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

// The reading on the result page can be selected and copied as it is shown, without the keyboard
// focus or the Tab order changing.

namespace {

// Put on the clipboard before every test; nothingSelectedLeavesTheClipboard expects to find it
// still there after Ctrl+C with nothing selected.
const QString Untouched = QStringLiteral("left on the clipboard before");

// A drag across the whole of a text, from its top-left corner to its bottom-right one.
void dragAcross(QLabel* text)
{
    // The press near the top-left, a move through the middle and the release at the last pixel
    // (width-1, height-1) make one drag. mouseSelectionCopiesThatText expects it to select the
    // label's whole text.
    QTest::mousePress(text, Qt::LeftButton, Qt::NoModifier, QPoint(0, 1));
    QTest::mouseMove(text, QPoint(text->width() / 2, text->height() / 2));
    QTest::mouseMove(text, QPoint(text->width() - 1, text->height() - 1));
    QTest::mouseRelease(text, Qt::LeftButton, Qt::NoModifier,
                        QPoint(text->width() - 1, text->height() - 1));
}

} // namespace

class TestCopyReading : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void textsAreSelectableOnlyOnceShown();
    void selectAllCopiesTheReadingAsShown_data();
    void selectAllCopiesTheReadingAsShown();
    void mouseSelectionCopiesThatText_data();
    void mouseSelectionCopiesThatText();
    void contextMenuCopiesAndSelectsAll();
    void nothingSelectedLeavesTheClipboard();
    void entryPageKeepsItsOwnKeys();

private:
    // Computes the reading of a nickname, or of a first and a last name, with the button.
    void showReading(const QString& first, const QString& last);
    // Looks up lblResult_0 to lblResult_2 by name; the tests treat 0 as the note, 1 as the heading
    // and 2 as the paragraph.
    QLabel* text(int index) const
    {
        return fixture_.control<QLabel>(qPrintable(QStringLiteral("lblResult_%1").arg(index)));
    }
    QList<QWidget*> resultStops();

    // Started in init and stopped in cleanup, so each test function, and each data row, gets a new
    // main window.
    testsupport::MainWindowFixture fixture_;
};

void TestCopyReading::init()
{
    QVERIFY(fixture_.start());
    // Seeded after start, so any copy a test makes replaces this text, and a copy that does
    // nothing leaves it.
    QApplication::clipboard()->setText(Untouched);
}

void TestCopyReading::cleanup()
{
    fixture_.stop();
}

void TestCopyReading::showReading(const QString& first, const QString& last)
{
    // An empty last name means a nickname: index 1 of cboName switches the entry page to the
    // nickname field before typing into it.
    if (last.isEmpty()) {
        fixture_.control<QComboBox>("cboName")->setCurrentIndex(1);
        QTest::keyClicks(fixture_.control<QLineEdit>("txtNickName"), first);
    } else {
        QTest::keyClicks(fixture_.control<QLineEdit>("txtNameFirst"), first);
        QTest::keyClicks(fixture_.control<QLineEdit>("txtNameLast"), last);
    }
    QTest::mouseClick(fixture_.control<QPushButton>("cmdProceed"), Qt::LeftButton);
    // The proceed button must have brought the result page in front; every test after this reads
    // or selects its texts.
    QVERIFY(testsupport::isInFront(fixture_.control("fraResult")));
}

QList<QWidget*> TestCopyReading::resultStops()
{
    // The focus goes to the back button before listing, so calls made before and after a copy
    // start from the same control; selectAllCopiesTheReadingAsShown relies on cmdBack being
    // focused afterwards.
    fixture_.control<QPushButton>("cmdBack")->setFocus(Qt::TabFocusReason);
    return testsupport::tabStops(*fixture_.window());
}

void TestCopyReading::textsAreSelectableOnlyOnceShown()
{
    // Until then the texts are plain labels, which lay out no document of their own.
    for (int index = 0; index < 3; ++index) {
        QVERIFY(!text(index)->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    }
    showReading(QStringLiteral("Emma"), QStringLiteral("Smith"));
    for (int index = 0; index < 3; ++index) {
        // After a reading the flags are exactly mouse selection, with no keyboard selection, and
        // NoFocus keeps the texts out of the Tab order.
        QCOMPARE(text(index)->textInteractionFlags(), Qt::TextSelectableByMouse);
        QCOMPARE(text(index)->focusPolicy(), Qt::NoFocus);
    }
}

void TestCopyReading::selectAllCopiesTheReadingAsShown_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last"); // empty: the first column is a nickname
    QTest::addColumn<int>("number");

    // Each row gives the number whose heading and paragraph the page should show: Emma Smith gives
    // 6, the nickname Iris Ole 11, and Brynd 0, whose paragraph is empty.
    QTest::newRow("full name") << "Emma"
                               << "Smith" << 6;
    QTest::newRow("master number") << "Iris Ole" << QString() << 11;
    QTest::newRow("no vowels, no paragraph") << "Brynd" << QString() << 0;
}

void TestCopyReading::selectAllCopiesTheReadingAsShown()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, number);

    showReading(first, last);
    const QList<QWidget*> stopsBefore = resultStops();
    QWidget* focused = QApplication::focusWidget();
    QCOMPARE(focused, fixture_.control("cmdBack"));

    // The keys go to the back button, not to a text, so selecting and copying must work through
    // whichever control holds the focus.
    QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);

    // The expected heading and paragraph come from the catalogue for the row's number, narrowed to
    // std::int16_t for those calls.
    const auto shown = static_cast<std::int16_t>(number);
    const QString heading = platform::fromUtf8(modVizivEzezuRuveraDezaze::ResultHeading(shown));
    const QString paragraph =
        platform::fromUtf8(modVizivEzezuRuveraDezaze::InterpretationText(shown));
    QCOMPARE(text(1)->text(), heading);
    QCOMPARE(text(2)->text(), paragraph);
    // From top to bottom as the page shows them, a blank line apart; no paragraph for 0.
    QStringList expected{text(0)->text(), heading};
    if (!paragraph.isEmpty()) {
        expected.append(paragraph);
    }
    // For 6 the clipboard holds the note, the heading and the paragraph, each a blank line apart;
    // for 0 it holds only the note and the heading, with no trailing separator.
    QCOMPARE(QApplication::clipboard()->text(), expected.join(QStringLiteral("\n\n")));
    // The copy must neither move the focus nor change the Tab stops.
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(resultStops(), stopsBefore);
}

void TestCopyReading::mouseSelectionCopiesThatText_data()
{
    QTest::addColumn<int>("index");

    QTest::newRow("note") << 0;
    QTest::newRow("heading") << 1;
    QTest::newRow("paragraph") << 2;
}

void TestCopyReading::mouseSelectionCopiesThatText()
{
    QFETCH(int, index);

    showReading(QStringLiteral("Iris"), QStringLiteral("Ole"));
    const QList<QWidget*> stopsBefore = resultStops();
    QWidget* focused = QApplication::focusWidget();
    // Another text selected first: the drag starts a new selection, alone.
    dragAcross(text((index + 1) % 3));
    // The neighbour is (index + 1) % 3, so for index 2 it is the note. It is checked to be
    // selected first, so the later check that it lost its selection means something.
    QVERIFY(text((index + 1) % 3)->hasSelectedText());

    dragAcross(text(index));
    QCOMPARE(text(index)->selectedText(), text(index)->text());
    for (int other = 0; other < 3; ++other) {
        if (other != index) {
            QVERIFY(!text(other)->hasSelectedText());
        }
    }
    QCOMPARE(QApplication::focusWidget(), focused);
    // Ctrl+C goes to the focused control, not to the label, and must copy only the dragged text.
    QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), text(index)->text());
    QCOMPARE(resultStops(), stopsBefore);
}

void TestCopyReading::contextMenuCopiesAndSelectsAll()
{
    showReading(QStringLiteral("Emma"), QStringLiteral("Smith"));
    QLabel* paragraph = text(2);
    // A point half across and a quarter down the paragraph, sent as a mouse context-menu request
    // at its global position.
    const QPoint at(paragraph->width() / 2, paragraph->height() / 4);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, paragraph->mapToGlobal(at));
    // openMenu returns the popup only when its parent is the paragraph, so a menu from any other
    // widget counts as no menu.
    const auto openMenu = [&] {
        QApplication::sendEvent(paragraph, &request);
        auto* menu = QApplication::activePopupWidget();
        return menu != nullptr && menu->parent() == paragraph ? qobject_cast<QMenu*>(menu)
                                                              : nullptr;
    };
    // An item of a menu, triggered as a click does; the menu closes.
    const auto choose = [](QMenu* menu, const char* name) {
        // Fails the test when the action is missing or disabled; trigger runs it as a click would,
        // and close takes the menu away.
        auto* item = menu->findChild<QAction*>(QString::fromLatin1(name));
        QVERIFY(item != nullptr);
        QVERIFY(item->isEnabled());
        item->trigger();
        menu->close();
    };

    QMenu* menu = openMenu();
    QVERIFY(menu != nullptr);
    // Nothing is selected yet, so the copy item starts disabled.
    QVERIFY(!menu->findChild<QAction*>(QStringLiteral("readingCopy"))->isEnabled());
    choose(menu, "readingSelectAll");
    // The first menu must be closed before the second opens, since openMenu reads whichever popup
    // is active.
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    menu = openMenu();
    QVERIFY(menu != nullptr);
    choose(menu, "readingCopy");

    // Select All from the paragraph's menu selects across all three texts, so the copy holds note,
    // heading and paragraph a blank line apart.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringList({text(0)->text(), text(1)->text(), text(2)->text()})
                 .join(QStringLiteral("\n\n")));
}

void TestCopyReading::nothingSelectedLeavesTheClipboard()
{
    showReading(QStringLiteral("Emma"), QStringLiteral("Smith"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    // With no selection, Ctrl+C must leave the marker from init in place.
    QCOMPARE(QApplication::clipboard()->text(), Untouched);
}

void TestCopyReading::entryPageKeepsItsOwnKeys()
{
    showReading(QStringLiteral("Emma"), QStringLiteral("Smith"));
    // Ctrl+A selects the reading on the result page before going back, so the test shows that this
    // selection does not capture the keys afterwards.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::mouseClick(fixture_.control<QPushButton>("cmdBack"), Qt::LeftButton);

    // Back on the entry page the keys are the nickname box's own again.
    fixture_.control<QComboBox>("cboName")->setCurrentIndex(1);
    auto* nickname = fixture_.control<QLineEdit>("txtNickName");
    QTest::keyClicks(nickname, QStringLiteral("Tiger Lily"));
    // These Ctrl+A and Ctrl+C must act on the nickname box's own text, so the clipboard holds
    // exactly what was typed.
    QTest::keyClick(nickname, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(nickname, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Tiger Lily"));
}

QTEST_MAIN(TestCopyReading)
#include "tst_copyreading.moc"
