/*
 * Drives the main window through a test fixture and checks it as a person would use it: the entry
 * page, the reading it produces, the messages that refused input raises, keyboard focus, tab order
 * and the designed layout. Each test function and each data row gets a freshly started window from
 * init, which cleanup stops, so no state passes between rows. Input arrives as key, mouse and
 * input method events where the path matters, and as setText where it cannot be typed. Message
 * boxes are checked through the fixture's recorders, which list each shown text with its style
 * code, and the random source is fed fixed fractions.
 */
#include "engine/CurrentReading.h"
#include "engine/InterpretationCatalogue.h"
#include "platform/values/Text.h"
#include "platform/values/Twips.h"
#include "tests/support/DesignFace.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/Recorders.h"
#include "ui/main/frmMain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <memory>

using testsupport::ShownMessage;

namespace {

// Style code that every expected message in this file is paired with when compared against the
// recorded message boxes.
constexpr int StopOk = 16;

// Catalogue text for a reading number, converted from UTF-8 so it compares directly with a result
// label's QString; the number is narrowed to std::int16_t for the catalogue call.
QString paragraph(int number)
{
    return platform::fromUtf8(
        modVizivEzezuRuveraDezaze::InterpretationText(static_cast<std::int16_t>(number)));
}

} // namespace

// Test cases run as Qt private slots: initTestCase runs once, and init and cleanup run around each
// function and each data row.
class TestFrmMain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsOnEmptyFullNameEntry();
    void fullNameGivesReadingWithAccessKey();
    void nicknameGivesReading();
    void validationMessages_data();
    void validationMessages();
    void keyFilter_data();
    void keyFilter();
    void inputMethodTextIsJudged_data();
    void inputMethodTextIsJudged();
    void nicknameBoxAcceptsEverything();
    void enterPressesFocusedButton_data();
    void enterPressesFocusedButton();
    void modeSwitchKeepsOtherModesTexts();
    void againResetsEverything();
    void nextReadingReplacesEverything();
    void millionCharacterNicknameIsKeptWhole();
    void tabSkipsControlsBehind_data();
    void tabSkipsControlsBehind();
    void layout_data();
    void layout();

private:
    // Asks the support helper whether the named control is in front; the tests use it for pages
    // and frames alike.
    bool inFront(const char* name) const { return testsupport::isInFront(fixture_.control(name)); }
    void chooseMode(int entry);
    // Text of one result label, found by name: index 1 looks up lblResult_1, the heading that
    // reads "Your Viziv Ezezu Ruvera Dezaze is N".
    QString resultText(int index) const
    {
        return fixture_.control<QLabel>(qPrintable(QStringLiteral("lblResult_%1").arg(index)))
            ->text();
    }

    // Owns the window under test, started afresh in init and stopped in cleanup for every test and
    // data row.
    testsupport::MainWindowFixture fixture_;
};

void TestFrmMain::initTestCase()
{
    // Sends QStandardPaths lookups to test locations, so a run neither reads nor writes the user's
    // own settings or data.
    QStandardPaths::setTestModeEnabled(true);
}

void TestFrmMain::init()
{
    QVERIFY(fixture_.start());
}

void TestFrmMain::cleanup()
{
    fixture_.stop();
}

void TestFrmMain::chooseMode(int entry)
{
    // The way a person picks: the list opens and an entry is activated.
    auto* selector = fixture_.control<QComboBox>("cboName");
    selector->setFocus();
    // With the list closed, Up from the nickname entry lands on index 0 and Down from the full
    // name entry lands on 1; at either end the key leaves the choice as it is, so asking for the
    // mode already chosen still passes the check below.
    QTest::keyClick(selector, entry == 0 ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(selector->currentIndex(), entry);
}

void TestFrmMain::startsOnEmptyFullNameEntry()
{
    QCOMPARE(fixture_.window()->windowTitle(),
             QStringLiteral("Tarvo Viziv Ezezu Ruvera Dezaze v1.0"));
    auto* selector = fixture_.control<QComboBox>("cboName");
    QCOMPARE(selector->count(), 2);
    QCOMPARE(selector->itemText(0), QStringLiteral("Enter Your Full Name"));
    QCOMPARE(selector->itemText(1), QStringLiteral("Enter Your Nickname"));
    QCOMPARE(selector->currentIndex(), 0);
    // A fixed list: the selector must not take typed text of its own.
    QVERIFY(!selector->isEditable());
    QVERIFY(inFront("fraMain"));
    QVERIFY(inFront("fraFullName"));
    // Focus starts in the first name box, so typing goes straight into it.
    QCOMPARE(QApplication::focusWidget(), fixture_.control<QLineEdit>("txtNameFirst"));
    QVERIFY(fixture_.recorders().messageBoxes.shown.isEmpty());
}

void TestFrmMain::fullNameGivesReadingWithAccessKey()
{
    QTest::keyClicks(fixture_.control<QLineEdit>("txtNameFirst"), QStringLiteral("Emma"));
    QTest::keyClicks(fixture_.control<QLineEdit>("txtNameLast"), QStringLiteral("Rodriguez"));
    // Alt+G goes to whatever holds focus, as a real access key would, not to the button itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);

    // An access key presses its button visibly, so the click lands a moment later.
    QTRY_VERIFY(inFront("fraResult"));
    QVERIFY(fixture_.recorders().messageBoxes.shown.isEmpty());
    QCOMPARE(resultText(0), platform::fromUtf8(modVizivEzezuRuveraDezaze::GeneralNote));
    QCOMPARE(resultText(1), QStringLiteral("Your Viziv Ezezu Ruvera Dezaze is 11"));
    QCOMPARE(resultText(2), paragraph(11));
    // Guards the comparison above, which would mean nothing if the catalogue gave the same text
    // for 11 and 2.
    QVERIFY(resultText(2) != paragraph(2));
    const auto& reading = modVizivEzezuRuveraDezaze::currentReading();
    // Full name mode joins the first and last names with no blank between them.
    QCOMPARE(reading.nameString, std::u16string(u"EmmaRodriguez"));
    QCOMPARE(reading.number, 11);
    // The keyboard does not stay on a box that the result page covers.
    QVERIFY(fixture_.control<QWidget>("fraResult")->isAncestorOf(QApplication::focusWidget()));
}

void TestFrmMain::nicknameGivesReading()
{
    chooseMode(1);
    QVERIFY(inFront("fraNickName"));
    QCOMPARE(QApplication::focusWidget(), fixture_.control<QLineEdit>("txtNickName"));
    // Picking the entry that is already chosen still puts the keyboard in the nickname box.
    auto* selector = fixture_.control<QComboBox>("cboName");
    selector->setFocus();
    selector->showPopup();
    // Return on the open list activates the current entry, which is already the nickname one, so
    // the index does not change.
    QTest::keyClick(selector->view(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), fixture_.control<QLineEdit>("txtNickName"));
    // Blanks before and after are typed on purpose; the reading below keeps only the inner blank.
    QTest::keyClicks(fixture_.control<QLineEdit>("txtNickName"), QStringLiteral("  Lee Ann  "));
    QTest::mouseClick(fixture_.control<QPushButton>("cmdProceed"), Qt::LeftButton);

    QVERIFY(inFront("fraResult"));
    QCOMPARE(modVizivEzezuRuveraDezaze::currentReading().nameString, std::u16string(u"Lee Ann"));
    QCOMPARE(resultText(1), QStringLiteral("Your Viziv Ezezu Ruvera Dezaze is 2"));
    QCOMPARE(resultText(2), paragraph(2));
}

// Each row fills all three boxes, picks a mode and presses cmdProceed. Only the active mode's
// boxes are judged, only the first failing check gives a message, and focus must land on the box
// that failed.
void TestFrmMain::validationMessages_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("nick");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    // Both boxes are empty, yet only the first name is reported; the one-element comparison in the
    // test fails if a second message appears.
    QTest::newRow("both names empty: first name only") << 0 << ""
                                                       << ""
                                                       << ""
                                                       << "Please Enter First Name"
                                                       << "txtNameFirst";
    QTest::newRow("first name of blanks") << 0 << "   "
                                          << "Smith"
                                          << ""
                                          << "Please Enter First Name"
                                          << "txtNameFirst";
    // The nickname Tiger is ignored here because mode 0 is active.
    QTest::newRow("last name empty") << 0 << "Emma"
                                     << ""
                                     << "Tiger"
                                     << "Please Enter Last Name"
                                     << "txtNameLast";
    QTest::newRow("last name of blanks") << 0 << "Emma"
                                         << "    "
                                         << ""
                                         << "Please Enter Last Name"
                                         << "txtNameLast";
    // The full name boxes hold valid text, yet in nickname mode only the empty nickname is
    // reported.
    QTest::newRow("nickname empty") << 1 << "Emma"
                                    << "Smith"
                                    << ""
                                    << "Please Enter Nick Name"
                                    << "txtNickName";
    QTest::newRow("nickname of blanks") << 1 << ""
                                        << ""
                                        << "     "
                                        << "Please Enter Nick Name"
                                        << "txtNickName";
}

void TestFrmMain::validationMessages()
{
    QFETCH(int, mode);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, nick);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    // Blanks cannot be typed into the name boxes, so they are put there as a paste would.
    fixture_.control<QLineEdit>("txtNameFirst")->setText(first);
    fixture_.control<QLineEdit>("txtNameLast")->setText(last);
    fixture_.control<QLineEdit>("txtNickName")->setText(nick);
    // Mode 0 is the starting entry, so only nickname rows need a switch.
    if (mode == 1) {
        chooseMode(1);
    }
    fixture_.control<QPushButton>("cmdProceed")->setFocus();
    // Space presses the focused button, so the click arrives through the keyboard path rather than
    // a direct call.
    QTest::keyClick(fixture_.control<QPushButton>("cmdProceed"), Qt::Key_Space);

    // Exactly one message with its style code; a second message or a different style fails the
    // row.
    QCOMPARE(fixture_.recorders().messageBoxes.shown, (QList<ShownMessage>{{message, StopOk}}));
    // Compared by objectName, so a failure prints which control holds focus.
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // A refused calculation leaves the entry page in front.
    QVERIFY(inFront("fraMain"));
}

// Each row gives the key, its modifiers and the text a keyboard would attach, then the expected
// box text and the refusal message, which is empty when none may appear. Letters, Backspace and
// navigation pass. Blanks, digits, punctuation, accented letters, Enter, Escape and the listed
// Ctrl shortcuts are refused with the message of the box they were sent to, and the text stays
// "Ab".
void TestFrmMain::keyFilter_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("message");

    const QString first = QStringLiteral("First Name Can Accept Text Only");
    const QString last = QStringLiteral("Last Name Can Accept Text Only");
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    // The box holds "Ab" with the cursor at the end before each key.
    QTest::newRow("small letter") << "txtNameFirst" << int(Qt::Key_Z) << none << "z"
                                  << "Abz"
                                  << "";
    QTest::newRow("capital letter")
        << "txtNameLast" << int(Qt::Key_Q) << int(Qt::ShiftModifier) << "Q"
        << "AbQ"
        << "";
    // Backspace with the cursor at the end removes the b, leaving "A".
    QTest::newRow("backspace deletes") << "txtNameFirst" << int(Qt::Key_Backspace) << none << "\b"
                                       << "A"
                                       << "";
    // Delete at the end of the text has nothing to remove, and its control character draws no
    // message.
    QTest::newRow("delete types nothing") << "txtNameFirst" << int(Qt::Key_Delete) << none << "\x7f"
                                          << "Ab"
                                          << "";
    // Navigation keys carry no text and pass without a message.
    QTest::newRow("arrow types nothing") << "txtNameLast" << int(Qt::Key_Left) << none << ""
                                         << "Ab"
                                         << "";
    QTest::newRow("home types nothing") << "txtNameLast" << int(Qt::Key_Home) << none << ""
                                        << "Ab"
                                        << "";
    QTest::newRow("blank") << "txtNameFirst" << int(Qt::Key_Space) << none << " "
                           << "Ab" << first;
    QTest::newRow("digit") << "txtNameLast" << int(Qt::Key_5) << none << "5"
                           << "Ab" << last;
    QTest::newRow("hyphen") << "txtNameFirst" << int(Qt::Key_Minus) << none << "-"
                            << "Ab" << first;
    QTest::newRow("apostrophe") << "txtNameLast" << int(Qt::Key_Apostrophe) << none << "'"
                                << "Ab" << last;
    // A single accented letter is refused even though it is a letter.
    QTest::newRow("accented letter") << "txtNameFirst" << int(Qt::Key_Eacute) << none
                                     << QStringLiteral("\u00e9") << "Ab" << first;
    QTest::newRow("enter") << "txtNameFirst" << int(Qt::Key_Return) << none << "\r"
                           << "Ab" << first;
    QTest::newRow("keypad enter") << "txtNameLast" << int(Qt::Key_Enter) << int(Qt::KeypadModifier)
                                  << "\r"
                                  << "Ab" << last;
    QTest::newRow("escape") << "txtNameLast" << int(Qt::Key_Escape) << none << ""
                            << "Ab" << last;
    // Ctrl+V is refused outright: the clipboard holds "pasted", which would show up in the text if
    // the paste went through.
    QTest::newRow("paste, ctrl+v") << "txtNameFirst" << int(Qt::Key_V) << ctrl << "v"
                                   << "Ab" << first;
    QTest::newRow("select all, ctrl+a") << "txtNameLast" << int(Qt::Key_A) << ctrl << "a"
                                        << "Ab" << last;
    // Ctrl+Backspace carries no text yet is still refused, unlike plain Backspace.
    QTest::newRow("ctrl+backspace") << "txtNameFirst" << int(Qt::Key_Backspace) << ctrl << ""
                                    << "Ab" << first;
    QTest::newRow("copy, ctrl+c") << "txtNameFirst" << int(Qt::Key_C) << ctrl << "c"
                                  << "Ab" << first;
    QTest::newRow("undo, ctrl+z") << "txtNameLast" << int(Qt::Key_Z) << ctrl << "z"
                                  << "Ab" << last;
    // Ctrl+H is the control character of Backspace: let through, it deletes nothing either.
    QTest::newRow("ctrl+h") << "txtNameFirst" << int(Qt::Key_H) << ctrl << "\b"
                            << "Ab"
                            << "";
}

void TestFrmMain::keyFilter()
{
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(QString, message);

    // Gives a paste something to insert, so a paste that slipped through would change the text.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    auto* target = fixture_.control<QLineEdit>(qPrintable(box));
    // setText leaves the cursor after the b, which the Backspace and Delete rows rely on.
    target->setText(QStringLiteral("Ab"));
    target->setFocus();
    QWidget* focusWhileShown = nullptr;
    // Records who holds focus while the message is up, to show that the box keeps focus during the
    // message and not only after it.
    fixture_.recorders().messageBoxes.onShow = [&](const ShownMessage&) {
        focusWhileShown = QApplication::focusWidget();
    };

    // Press and release are sent separately with explicit text, so rows can attach the text a
    // keyboard would, such as \x7f for Delete, alongside the key code.
    QTest::sendKeyEvent(QTest::Press, target, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    QTest::sendKeyEvent(QTest::Release, target, Qt::Key(key), text,
                        Qt::KeyboardModifiers(modifiers));

    QCOMPARE(target->text(), expected);
    if (message.isEmpty()) {
        QVERIFY(fixture_.recorders().messageBoxes.shown.isEmpty());
    } else {
        QCOMPARE(fixture_.recorders().messageBoxes.shown, (QList<ShownMessage>{{message, StopOk}}));
        QCOMPARE(focusWhileShown, target);
    }
    // Whether the key is refused or not, focus ends in the box and the entry page stays in front.
    QCOMPARE(QApplication::focusWidget(), target);
    QVERIFY(inFront("fraMain"));
}

// Input methods commit whole strings, and each character is judged: letters are kept, the rest is
// dropped, and one message is expected per commit with a refused character. For example, "c4"
// keeps c, drops 4 and gives a single message.
void TestFrmMain::inputMethodTextIsJudged_data()
{
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("messages");

    QTest::newRow("dead key accent") << QStringLiteral("\u00e9") << "Ab" << 1;
    QTest::newRow("composed letters") << "xy"
                                      << "Abxy" << 0;
    QTest::newRow("letter and digit") << "c4"
                                      << "Abc" << 1;
}

void TestFrmMain::inputMethodTextIsJudged()
{
    QFETCH(QString, committed);
    QFETCH(QString, expected);
    QFETCH(int, messages);

    auto* target = fixture_.control<QLineEdit>("txtNameFirst");
    target->setText(QStringLiteral("Ab"));
    // A commit with no preedit text, as an input method sends when it finishes a character or a
    // dead-key sequence.
    QInputMethodEvent event;
    event.setCommitString(committed);
    QApplication::sendEvent(target, &event);

    QCOMPARE(target->text(), expected);
    QCOMPARE(fixture_.recorders().messageBoxes.shown.size(), messages);
    // Whatever the count, every logged message must be the first name refusal with the expected
    // style code.
    for (const ShownMessage& shown : std::as_const(fixture_.recorders().messageBoxes.shown)) {
        QCOMPARE(shown, (ShownMessage{QStringLiteral("First Name Can Accept Text Only"), StopOk}));
    }
}

void TestFrmMain::nicknameBoxAcceptsEverything()
{
    chooseMode(1);
    auto* nickname = fixture_.control<QLineEdit>("txtNickName");
    // Dots, blanks, digits, a hyphen and an apostrophe, all refused in the name boxes, are typed
    // into the nickname box.
    QTest::keyClicks(nickname, QStringLiteral("J.R. 42-o'neil"));
    // Return in the nickname box inserts nothing and shows no message.
    QTest::keyClick(nickname, Qt::Key_Return);
    QCOMPARE(nickname->text(), QStringLiteral("J.R. 42-o'neil"));
    QVERIFY(fixture_.recorders().messageBoxes.shown.isEmpty());
    QVERIFY(inFront("fraMain")); // Enter calculates nothing on its own
}

// Each row focuses one control, optionally after a calculation of Emma Smith, and sends Return or
// keypad Enter. It then checks which page is in front, the first name text, the heading and any
// message. On cmdBack the press empties the first name while the heading still reads 6.
void TestFrmMain::enterPressesFocusedButton_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("startOnResult");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("pageAfter");
    QTest::addColumn<QString>("firstNameAfter");
    QTest::addColumn<QString>("headingAfter");
    QTest::addColumn<QString>("message");

    const int none = Qt::NoModifier;
    const int keypad = Qt::KeypadModifier;
    const QString six = QStringLiteral("Your Viziv Ezezu Ruvera Dezaze is 6");
    QTest::newRow("Return on cmdProceed")
        << "cmdProceed" << false << int(Qt::Key_Return) << none << "fraResult"
        << "Emma" << six << "";
    QTest::newRow("keypad Enter on cmdProceed")
        << "cmdProceed" << false << int(Qt::Key_Enter) << keypad << "fraResult"
        << "Emma" << six << "";
    QTest::newRow("Return on cmdBack")
        << "cmdBack" << true << int(Qt::Key_Return) << none << "fraMain"
        << "" << six << "";
    QTest::newRow("keypad Enter on cmdBack")
        << "cmdBack" << true << int(Qt::Key_Enter) << keypad << "fraMain"
        << "" << six << "";
    // The name boxes go on refusing Enter; it presses no button from there.
    QTest::newRow("Return in txtNameFirst")
        << "txtNameFirst" << false << int(Qt::Key_Return) << none << "fraMain"
        << "Emma"
        << ""
        << "First Name Can Accept Text Only";
    QTest::newRow("keypad Enter in txtNameLast")
        << "txtNameLast" << false << int(Qt::Key_Enter) << keypad << "fraMain"
        << "Emma"
        << ""
        << "Last Name Can Accept Text Only";
}

// As on every desktop, Enter presses the button that has the keyboard focus.
void TestFrmMain::enterPressesFocusedButton()
{
    QFETCH(QString, control);
    QFETCH(bool, startOnResult);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, pageAfter);
    QFETCH(QString, firstNameAfter);
    QFETCH(QString, headingAfter);
    QFETCH(QString, message);

    QTest::keyClicks(fixture_.control<QLineEdit>("txtNameFirst"), QStringLiteral("Emma"));
    QTest::keyClicks(fixture_.control<QLineEdit>("txtNameLast"), QStringLiteral("Smith"));
    if (startOnResult) {
        fixture_.control<QPushButton>("cmdProceed")->click();
        QVERIFY(inFront("fraResult"));
    }
    auto* target = fixture_.control(qPrintable(control));
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);

    // The key goes to the window handle, so Qt routes it to the focus widget as a real key press
    // would be routed.
    QTest::keyClick(fixture_.window()->windowHandle(), Qt::Key(key),
                    Qt::KeyboardModifiers(modifiers));

    QVERIFY(inFront(qPrintable(pageAfter)));
    // Emma stays after a calculation or a refusal; cmdBack empties the box.
    QCOMPARE(fixture_.control<QLineEdit>("txtNameFirst")->text(), firstNameAfter);
    // With no calculation yet, the heading label is still empty.
    QCOMPARE(resultText(1), headingAfter);
    if (message.isEmpty()) {
        QVERIFY(fixture_.recorders().messageBoxes.shown.isEmpty());
    } else {
        QCOMPARE(fixture_.recorders().messageBoxes.shown, (QList<ShownMessage>{{message, StopOk}}));
    }
}

void TestFrmMain::modeSwitchKeepsOtherModesTexts()
{
    QTest::keyClicks(fixture_.control<QLineEdit>("txtNameFirst"), QStringLiteral("Emma"));
    QTest::keyClicks(fixture_.control<QLineEdit>("txtNameLast"), QStringLiteral("Smith"));
    chooseMode(1);
    QTest::keyClicks(fixture_.control<QLineEdit>("txtNickName"), QStringLiteral("Tiger"));
    // Back in full name mode, the full name boxes still hold Emma and Smith, and the nickname box
    // keeps Tiger.
    chooseMode(0);
    QVERIFY(inFront("fraFullName"));
    QCOMPARE(fixture_.control<QLineEdit>("txtNickName")->text(), QStringLiteral("Tiger"));
    // The calculation uses only the mode in front, so Tiger plays no part in the reading.
    QTest::mouseClick(fixture_.control<QPushButton>("cmdProceed"), Qt::LeftButton);

    QCOMPARE(modVizivEzezuRuveraDezaze::currentReading().nameString, std::u16string(u"EmmaSmith"));
    QCOMPARE(resultText(1), QStringLiteral("Your Viziv Ezezu Ruvera Dezaze is 6"));
    QCOMPARE(resultText(2), paragraph(6));
}

void TestFrmMain::againResetsEverything()
{
    QTest::keyClicks(fixture_.control<QLineEdit>("txtNameFirst"), QStringLiteral("Mary"));
    QTest::keyClicks(fixture_.control<QLineEdit>("txtNameLast"), QStringLiteral("Johnson"));
    chooseMode(1);
    QTest::keyClicks(fixture_.control<QLineEdit>("txtNickName"), QStringLiteral("Tiger"));
    QTest::mouseClick(fixture_.control<QPushButton>("cmdProceed"), Qt::LeftButton);
    QVERIFY(inFront("fraResult"));
    // Kept to show that the heading survives the reset.
    const QString heading = resultText(1);

    // Alt+D is sent to whatever holds focus on the result page after the calculation.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);

    // As with Alt+G, the access key's click lands a moment later, so the check polls.
    QTRY_VERIFY(inFront("fraMain"));
    QVERIFY(inFront("fraFullName"));
    QCOMPARE(fixture_.control<QComboBox>("cboName")->currentIndex(), 0);
    // All three boxes are emptied, the nickname box included, even though full name mode follows.
    for (const char* box : {"txtNameFirst", "txtNameLast", "txtNickName"}) {
        QVERIFY2(fixture_.control<QLineEdit>(box)->text().isEmpty(), box);
    }
    QCOMPARE(QApplication::focusWidget(), fixture_.control<QLineEdit>("txtNameFirst"));
    // The last reading stays on the result page until the next calculation.
    QCOMPARE(resultText(1), heading);
    QVERIFY(fixture_.recorders().messageBoxes.shown.isEmpty());
}

void TestFrmMain::nextReadingReplacesEverything()
{
    chooseMode(1);
    QTest::keyClicks(fixture_.control<QLineEdit>("txtNickName"), QStringLiteral("Tiger"));
    QTest::mouseClick(fixture_.control<QPushButton>("cmdProceed"), Qt::LeftButton);
    // The first reading, Tiger, fills lblResult_2 with the paragraph for 5.
    QCOMPARE(resultText(2), paragraph(5));
    QTest::mouseClick(fixture_.control<QPushButton>("cmdBack"), Qt::LeftButton);

    chooseMode(1);
    // Zyx 42 gives reading 0, for which the catalogue yields empty text.
    QTest::keyClicks(fixture_.control<QLineEdit>("txtNickName"), QStringLiteral("Zyx 42"));
    QTest::mouseClick(fixture_.control<QPushButton>("cmdProceed"), Qt::LeftButton);

    QVERIFY(inFront("fraResult"));
    QCOMPARE(resultText(0), platform::fromUtf8(modVizivEzezuRuveraDezaze::GeneralNote));
    QCOMPARE(resultText(1), QStringLiteral("Your Viziv Ezezu Ruvera Dezaze is 0"));
    // The label is emptied rather than left with Tiger's paragraph, and the reading's own text is
    // empty as well.
    QCOMPARE(resultText(2), QString());
    QCOMPARE(modVizivEzezuRuveraDezaze::currentReading().interpretationText, std::string());
}

void TestFrmMain::millionCharacterNicknameIsKeptWhole()
{
    chooseMode(1);
    // 999999 b characters followed by one e, making 999999 + 1 = 1000000 characters.
    const QString nickname = QString(999999, QLatin1Char('b')) + QLatin1Char('e');
    QApplication::clipboard()->setText(nickname);
    auto* box = fixture_.control<QLineEdit>("txtNickName");
    // Pasted with Ctrl+V, which the nickname box accepts, instead of typing a million keys.
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text().size(), 1000000);
    QTest::mouseClick(fixture_.control<QPushButton>("cmdProceed"), Qt::LeftButton);
    // The reading holds all 1000000 characters, so neither the box nor the calculation shortens
    // the name.
    QCOMPARE(modVizivEzezuRuveraDezaze::currentReading().nameString.size(), std::size_t{1000000});
    QCOMPARE(resultText(1), QStringLiteral("Your Viziv Ezezu Ruvera Dezaze is 5"));
}

// Each row sets the random fraction that picks the offer in front, the mode and the starting
// control, then lists where focus must go after each Tab or Shift+Tab. The lists close the loop:
// in the full name row the sixth Tab returns to txtNameFirst, and the hidden offer label never
// appears.
void TestFrmMain::tabSkipsControlsBehind_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("rotation"); // 0: the co-brand offer in front, 0.5: the other one
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QStringList>("order");

    // The controls in their order, then the banner and the promotion label in front.
    QTest::newRow("full name") << 0 << 0.5F << "txtNameFirst" << false
                               << QStringList{"txtNameLast", "cmdProceed",   "cboName",
                                              "Label14",     "lblFullBrand", "txtNameFirst"};
    QTest::newRow("nickname") << 1 << 0.0F << "txtNickName" << false
                              << QStringList{"cboName", "Label14", "lblCobrand", "cmdProceed",
                                             "txtNickName"};
    QTest::newRow("full name, backwards")
        << 0 << 0.0F << "txtNameFirst" << true
        << QStringList{"lblCobrand", "Label14", "cboName", "cmdProceed", "txtNameLast"};
}

void TestFrmMain::tabSkipsControlsBehind()
{
    QFETCH(int, mode);
    QFETCH(float, rotation);
    QFETCH(QString, start);
    QFETCH(bool, backwards);
    QFETCH(QStringList, order);

    // Queues one fraction for the next random draw, then redraws the offers so the chosen one is
    // in front before tabbing starts.
    fixture_.recorders().random.fractions = {rotation};
    fixture_.window()->CoBrand_Randomize();
    if (mode == 1) {
        chooseMode(1);
    }
    fixture_.control<QWidget>(qPrintable(start))->setFocus();
    for (const QString& next : order) {
        // Each key goes to whichever control holds focus at that moment, as a person pressing
        // repeatedly would send it.
        QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
}

// Each row gives a control's designed rectangle in twips, its font size in points with boldness,
// and its text colour. A zero width or height skips that size check, so lblLabel_3 at (120, 120,
// 0, 0) is checked only for its position.
void TestFrmMain::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");   // a width or height of 0: sized to its text
    QTest::addColumn<double>("points"); // 0: the font is not the control's own concern
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("textColour"); // invalid: not checked

    const QColor any;
    const QColor black(Qt::black);
    QTest::newRow("Label14") << "Label14" << QRect(120, 30, 5310, 435) << 8.25 << true
                             << QColor(0, 0, 255);
    // fraMain and fraResult occupy the same rectangle and are stacked as pages.
    QTest::newRow("fraMain") << "fraMain" << QRect(25, 480, 5500, 4335) << 0.0 << false << any;
    QTest::newRow("fraResult") << "fraResult" << QRect(25, 480, 5500, 4335) << 9.0 << true << any;
    QTest::newRow("fraFullBrand") << "fraFullBrand" << QRect(23, 4815, 5500, 1000) << 0.0 << false
                                  << any;
    QTest::newRow("lblLabel 0") << "lblLabel_0" << QRect(435, 360, 4680, 855) << 8.25 << true
                                << any;
    QTest::newRow("fraName") << "fraName" << QRect(975, 1560, 3600, 1800) << 8.25 << true << any;
    // The selector's height is left to its text.
    QTest::newRow("cboName") << "cboName" << QRect(120, 360, 3375, 0) << 9.75 << false << any;
    QTest::newRow("fraFullName") << "fraFullName" << QRect(120, 855, 3375, 800) << 0.0 << false
                                 << any;
    QTest::newRow("fraNickName") << "fraNickName" << QRect(120, 855, 3375, 800) << 0.0 << false
                                 << any;
    QTest::newRow("lblLabel 3") << "lblLabel_3" << QRect(120, 120, 0, 0) << 8.25 << false << any;
    QTest::newRow("lblLabel 5") << "lblLabel_5" << QRect(1755, 120, 0, 0) << 8.25 << false << any;
    QTest::newRow("txtNameFirst") << "txtNameFirst" << QRect(120, 360, 1500, 345) << 8.25 << false
                                  << black;
    QTest::newRow("txtNameLast") << "txtNameLast" << QRect(1755, 360, 1500, 345) << 8.25 << false
                                 << black;
    QTest::newRow("txtNickName") << "txtNickName" << QRect(120, 240, 3100, 345) << 8.25 << false
                                 << black;
    QTest::newRow("cmdProceed") << "cmdProceed" << QRect(975, 3720, 3600, 375) << 8.25 << true
                                << any;
    QTest::newRow("cmdBack") << "cmdBack" << QRect(975, 3720, 3600, 375) << 8.25 << true << any;
    QTest::newRow("lblResult 0") << "lblResult_0" << QRect(270, 360, 4995, 795) << 8.25 << true
                                 << any;
    QTest::newRow("lblResult 1") << "lblResult_1" << QRect(240, 1320, 0, 0) << 12.0 << true
                                 << QColor(0, 0, 128);
    QTest::newRow("lblResult 2") << "lblResult_2" << QRect(240, 1665, 5000, 1800) << 8.25 << false
                                 << any;
}

void TestFrmMain::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QColor, textColour);

    const QWidget* widget = fixture_.control<QWidget>(qPrintable(name));
    // Converts the designed twips to pixels through platform::twipsRect before comparing.
    const QRect expected = platform::twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
    QCOMPARE(widget->pos(), expected.topLeft());
    if (twips.width() > 0) {
        QCOMPARE(widget->width(), expected.width());
    }
    if (twips.height() > 0) {
        QCOMPARE(widget->height(), expected.height());
    }
    // Shown, or on a page that is not in front, shown with it.
    const QWidget* hiddenPage = nullptr;
    // Walks up from the control to its window; each hidden ancestor met on the way overwrites the
    // last, so the outermost hidden one is kept.
    for (const QWidget* each = widget; each != nullptr && !each->isWindow();
         each = each->parentWidget()) {
        if (each->isHidden()) {
            hiddenPage = each;
        }
    }
    if (hiddenPage == nullptr) {
        QVERIFY(widget->isVisible());
    } else {
        // Only these may be hidden in the starting state: the result page, the nickname frame and
        // the two offer labels.
        const QStringList pagesNotInFront{"fraResult", "fraNickName", "lblCobrand", "lblFullBrand"};
        QVERIFY2(pagesNotInFront.contains(hiddenPage->objectName()),
                 qPrintable(hiddenPage->objectName()));
        // Inside a hidden page the control itself must not be hidden, so it shows once that page
        // comes to front.
        QVERIFY(widget == hiddenPage || widget->isVisibleTo(hiddenPage));
    }
    // Rows with 0 points skip the font checks.
    if (points > 0) {
        QCOMPARE(testsupport::faceShown(widget->font()), testsupport::verdanaAsShown());
        QCOMPARE(widget->font().pointSizeF(), points);
        QCOMPARE(widget->font().bold(), bold);
    }
    if (textColour.isValid()) {
        // Text boxes colour their text with the Text role; labels use WindowText.
        const bool isTextBox = qobject_cast<const QLineEdit*>(widget) != nullptr;
        QCOMPARE(widget->palette().color(isTextBox ? QPalette::Text : QPalette::WindowText),
                 textColour);
    }
    // The working area keeps its designed size below the menu bar.
    QCOMPARE(fixture_.window()->centralWidget()->size(),
             QSize(platform::twipsToPixels(5550), platform::twipsToPixels(5820)));
}

// Creates the QApplication that the widget tests need and runs every private slot, each
// data-driven one once per row.
QTEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"
