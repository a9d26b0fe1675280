/*
 * Checks which character code a key press yields, building each QKeyEvent from a key, modifier
 * flags and the text a platform would attach. Printable text yields its own code, even beyond
 * Latin-1 and with an unknown key. Ctrl with a letter yields a control code, and Backspace and
 * Return keep their codes with or without text. Navigation keys, function keys, Tab, Delete, Ctrl
 * with a digit and Alt with a letter yield nothing.
 */
#include "platform/values/KeyCharacter.h"

#include <QKeyEvent>
#include <QTest>

class TestKeyCharacter : public QObject
{
    Q_OBJECT

private slots:
    void codes_data();
    void codes();
};

void TestKeyCharacter::codes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code"); // -1: the key types no character

    // The modifiers are kept as ints so they can sit in a data column; codes() turns them back
    // into flags.
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    const int alt = Qt::AltModifier;
    // Where platforms disagree on the text, both forms are listed: X11 reports control
    // characters as text, the offscreen platform the plain letter or nothing.
    QTest::newRow("letter") << int(Qt::Key_A) << none << "a" << 97;
    QTest::newRow("shifted letter") << int(Qt::Key_A) << shift << "A" << 65;
    QTest::newRow("digit") << int(Qt::Key_7) << none << "7" << 55;
    QTest::newRow("blank") << int(Qt::Key_Space) << none << " " << 32;
    QTest::newRow("accented letter")
        << int(Qt::Key_Eacute) << none << QStringLiteral("\u00e9") << 233;
    // The key is unknown, yet the expected code is the text's character, 0x142, so the text alone
    // must decide it.
    QTest::newRow("letter beyond latin-1")
        << int(Qt::Key_unknown) << none << QStringLiteral("\u0142") << 0x142;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "\b" << 8;
    QTest::newRow("backspace without text") << int(Qt::Key_Backspace) << none << "" << 8;
    QTest::newRow("enter") << int(Qt::Key_Return) << none << "\r" << 13;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "" << 13;
    QTest::newRow("escape, x11") << int(Qt::Key_Escape) << none << "\x1b" << 27;
    QTest::newRow("escape, offscreen") << int(Qt::Key_Escape) << none << "" << 27;
    // Ctrl with a letter gives the letter's place in the alphabet: V is the 22nd and Z the 26th,
    // and A gives 1 even with Shift held and upper-case text.
    QTest::newRow("ctrl+v, x11") << int(Qt::Key_V) << ctrl << "\x16" << 22;
    QTest::newRow("ctrl+v, offscreen") << int(Qt::Key_V) << ctrl << "v" << 22;
    QTest::newRow("ctrl+shift+a") << int(Qt::Key_A) << (ctrl | shift) << "A" << 1;
    QTest::newRow("ctrl+z") << int(Qt::Key_Z) << ctrl << "" << 26;
    // Ctrl+[ gives 27, the same as Escape. Ctrl+Return gives 10 rather than 13, and Ctrl+Backspace
    // gives 127 rather than 8.
    QTest::newRow("ctrl+[") << int(Qt::Key_BracketLeft) << ctrl << "" << 27;
    QTest::newRow("ctrl+enter") << int(Qt::Key_Return) << ctrl << "" << 10;
    QTest::newRow("ctrl+backspace") << int(Qt::Key_Backspace) << ctrl << "" << 127;
    // With Ctrl held, a digit types nothing even though the event carries "1" as its text.
    QTest::newRow("ctrl+digit types nothing") << int(Qt::Key_1) << ctrl << "1" << -1;
    QTest::newRow("ctrl+left types nothing") << int(Qt::Key_Left) << ctrl << "" << -1;
    QTest::newRow("alt+g is an access key") << int(Qt::Key_G) << alt << "g" << -1;
    // Ctrl and Alt together are treated as AltGr, so the text's character counts, here @ as 64;
    // Alt alone with a letter types nothing.
    QTest::newRow("altgr as ctrl+alt types its text")
        << int(Qt::Key_At) << (ctrl | alt) << "@" << 64;
    QTest::newRow("delete, x11") << int(Qt::Key_Delete) << none << "\x7f" << -1;
    QTest::newRow("delete, offscreen") << int(Qt::Key_Delete) << none << "" << -1;
    QTest::newRow("tab") << int(Qt::Key_Tab) << none << "\t" << -1;
    QTest::newRow("backtab") << int(Qt::Key_Backtab) << shift << "" << -1;
    QTest::newRow("left arrow") << int(Qt::Key_Left) << none << "" << -1;
    QTest::newRow("home") << int(Qt::Key_Home) << none << "" << -1;
    QTest::newRow("function key") << int(Qt::Key_F5) << none << "" << -1;
    QTest::newRow("shift alone") << int(Qt::Key_Shift) << shift << "" << -1;
}

void TestKeyCharacter::codes()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, code);

    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    const std::optional<int> computed = platform::characterCode(event);
    // An empty optional is compared as -1, the column's value for a key that types nothing.
    QCOMPARE(computed.value_or(-1), code);
}

QTEST_GUILESS_MAIN(TestKeyCharacter)
#include "tst_keycharacter.moc"
