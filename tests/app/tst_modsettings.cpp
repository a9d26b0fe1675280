/*
 * Tests the scrambled settings store. The text tables pin the scramble: each code 0 to 255 is
 * shifted up by 71 on writing and down on reading, and any code that would leave 0..255 is
 * dropped. initTestCase points the desktop config folder at a temporary directory before QSettings
 * first runs. init empties the store file before each test, so every test reads exactly what it
 * wrote. The storage tests open that INI file directly and check that only scrambled keys and
 * values reach the disk, in a file named after the running executable. The last test changes the
 * application name, so it must stay last.
 */
#include "app/modSettings.h"
#include "platform/services/Services.h"
#include "platform/session/ApplicationIdentity.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Tables need codes such as 0, 13, 185 or 255 that string literals do not show plainly.
QString fromCodes(std::initializer_list<int> codes)
{
    QString text;
    for (const int code : codes) {
        text.append(QChar(static_cast<char16_t>(code)));
    }
    return text;
}

} // namespace

class ModSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void scrambleText_data();
    void scrambleText();
    void unscrambleText_data();
    void unscrambleText();
    void unscrambleUndoesScrambleForEveryShiftableCode();

    void applicationNameIsTheExecutablesName();
    void settingsReadBackAndAreStoredScrambled();
    void severalSettingsInOneWriteAreStoredScrambled();
    void plainKeyOfAnotherToolIsNotFound();
    void anotherProgramNameSeesNothing();
    // Last: it changes the application name for the rest of the process.
    void storeKeepsItsFileOnceTheProgramAnnouncesItself();

private:
    QString storeFilePath() const;

    // Lives as long as the test object, so the store file stays in one place for every test.
    QTemporaryDir configHome_;
};

void ModSettingsTest::initTestCase()
{
    QVERIFY(configHome_.isValid());
    // QSettings settles on its folder the first time it is used: this comes before that.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome_.path()));
    // Asks QSettings where the native user-scope store for the program's name lives. The compare
    // proves that the environment took effect and that the store is the INI file storeFilePath
    // opens.
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope,
                          modSettings::ApplicationName());
    QCOMPARE(probe.fileName(), storeFilePath());
}

void ModSettingsTest::init()
{
    QSettings store(storeFilePath(), QSettings::IniFormat);
    // Clearing and syncing, rather than deleting the file, keeps the path the code writes to.
    store.clear();
    store.sync();
    // A failed sync fails here, rather than leaking old entries into the next test.
    QCOMPARE(store.status(), QSettings::NoError);
}

QString ModSettingsTest::storeFilePath() const
{
    return configHome_.filePath(QStringLiteral("tst_modsettings.conf"));
}

void ModSettingsTest::scrambleText_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("scrambled");

    QTest::newRow("empty") << QString() << QString();
    // 'a' is 97 and becomes 168.
    QTest::newRow("abc") << "abc" << fromCodes({'a' + 71, 'b' + 71, 'c' + 71});
    // '1' 49 becomes 120, '/' 47 becomes 118, '3' 51 becomes 122, '9' 57 becomes 128.
    QTest::newRow("date text") << "12/31/99" << fromCodes({120, 121, 118, 122, 120, 118, 128, 128});
    // 184 + 71 = 255 is the top of the range that is kept.
    QTest::newRow("184 is the highest code kept") << fromCodes({184}) << fromCodes({255});
    // 185 would become 256 and 255 would become 326, so both go, and the letters around them keep
    // their order.
    QTest::newRow("code 185 dropped, neighbours kept in order")
        << fromCodes({'a', 185, 'b', 255, 'c'}) << fromCodes({'a' + 71, 'b' + 71, 'c' + 71});
    QTest::newRow("character above 255 skipped")
        << QStringLiteral("a\u20acb") << fromCodes({'a' + 71, 'b' + 71});
    // The emoji is a surrogate pair whose two units are both above 255, so neither half survives.
    QTest::newRow("character outside the basic plane skipped whole")
        << QStringLiteral("a\U0001F600b") << fromCodes({'a' + 71, 'b' + 71});
    // 0 becomes 71 and 13 becomes 84: the shift makes no exception for control codes.
    QTest::newRow("control characters shift too") << fromCodes({0, 13}) << fromCodes({71, 84});
}

void ModSettingsTest::scrambleText()
{
    QFETCH(QString, plain);
    QFETCH(QString, scrambled);

    QCOMPARE(modSettings::ScrambleText(plain), scrambled);
}

void ModSettingsTest::unscrambleText_data()
{
    QTest::addColumn<QString>("scrambled");
    QTest::addColumn<QString>("plain");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("abc") << fromCodes({'a' + 71, 'b' + 71, 'c' + 71}) << "abc";
    // 71 - 71 = 0, the lowest result that is kept.
    QTest::newRow("71 is the lowest code kept") << fromCodes({71}) << fromCodes({0});
    QTest::newRow("code 70 dropped, neighbours kept in order")
        << fromCodes({'a' + 71, 70, 'b' + 71, 0, 'c' + 71}) << "abc";
    // Unscrambling plain text drops 'D' (68, below the shift) and moves each other letter down,
    // 'u' 117 to 46. A plain key read as scrambled therefore never matches its own name.
    QTest::newRow("plain ASCII letters below the shift")
        << "Duration"
        << fromCodes({'u' - 71, 'r' - 71, 'a' - 71, 't' - 71, 'i' - 71, 'o' - 71, 'n' - 71});
    QTest::newRow("character above 255 skipped")
        << QString(fromCodes({'a' + 71}) + QStringLiteral("\u20ac") + fromCodes({'b' + 71}))
        << "ab";
}

void ModSettingsTest::unscrambleText()
{
    QFETCH(QString, scrambled);
    QFETCH(QString, plain);

    QCOMPARE(modSettings::UnscrambleText(scrambled), plain);
}

void ModSettingsTest::unscrambleUndoesScrambleForEveryShiftableCode()
{
    QString everyCode;
    // Runs codes 0 to 255 - shift (184 with a shift of 71), each of which survives, so the lengths
    // must match and the round trip must give back every code.
    for (int code = 0; code <= 255 - modSettings::ScrambleShift; ++code) {
        everyCode.append(QChar(static_cast<char16_t>(code)));
    }
    const QString scrambled = modSettings::ScrambleText(everyCode);
    QCOMPARE(scrambled.size(), everyCode.size());
    QCOMPARE(modSettings::UnscrambleText(scrambled), everyCode);
}

void ModSettingsTest::applicationNameIsTheExecutablesName()
{
    // The store's name comes from the executable's name, which for this binary is tst_modsettings.
    QCOMPARE(modSettings::ApplicationName(), QStringLiteral("tst_modsettings"));
}

void ModSettingsTest::settingsReadBackAndAreStoredScrambled()
{
    QVERIFY(modSettings::WriteSettings({{"Duration", "12/31/99"}}));
    // Two separate writes: the second must not wipe out the first.
    QVERIFY(modSettings::WriteSettings({{"Install", "2147483647"}}));

    QCOMPARE(modSettings::ReadSetting("Duration"), QStringLiteral("12/31/99"));
    QCOMPARE(modSettings::ReadSetting("Install"), QStringLiteral("2147483647"));
    // A key never written reads as an empty QString.
    QCOMPARE(modSettings::ReadSetting("Absent"), QString());

    // The file holds the scrambled key with the scrambled value, and nothing else.
    QSettings onDisk(storeFilePath(), QSettings::IniFormat);
    onDisk.beginGroup("Settings");
    // Exactly the two written keys, under the Settings group.
    QCOMPARE(onDisk.childKeys().size(), 2);
    QCOMPARE(onDisk.value(modSettings::ScrambleText("Duration")).toString(),
             fromCodes({120, 121, 118, 122, 120, 118, 128, 128}));
    QVERIFY(!onDisk.contains("Duration"));
    QVERIFY(!onDisk.contains("Install"));

    QFile file(storeFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    // Checks the raw bytes, so no plain key or value reaches the file in any encoding QSettings
    // might choose.
    for (const char* plain : {"Duration", "Install", "12/31/99", "2147483647"}) {
        QVERIFY2(!contents.contains(plain), plain);
    }
}

void ModSettingsTest::severalSettingsInOneWriteAreStoredScrambled()
{
    // Both pairs of one write land, each with its key and value scrambled.
    QVERIFY(modSettings::WriteSettings({{"Install", "1"}, {"Duration", "12/31/99"}}));

    QCOMPARE(modSettings::ReadSetting("Install"), QStringLiteral("1"));
    QCOMPARE(modSettings::ReadSetting("Duration"), QStringLiteral("12/31/99"));
    QSettings onDisk(storeFilePath(), QSettings::IniFormat);
    onDisk.beginGroup("Settings");
    QCOMPARE(onDisk.childKeys().size(), 2);
    QCOMPARE(onDisk.value(modSettings::ScrambleText("Install")).toString(),
             modSettings::ScrambleText("1"));
    QVERIFY(!onDisk.contains("Install"));
}

void ModSettingsTest::plainKeyOfAnotherToolIsNotFound()
{
    QSettings otherTool(storeFilePath(), QSettings::IniFormat);
    // A plain key, even one holding a scrambled value, is not what ReadSetting looks up: it
    // scrambles the key first, so both reads find nothing.
    otherTool.setValue("Settings/Duration", "12/31/99");
    otherTool.setValue("Settings/Install", modSettings::ScrambleText("5"));
    otherTool.sync();
    QCOMPARE(otherTool.status(), QSettings::NoError);

    QCOMPARE(modSettings::ReadSetting("Duration"), QString());
    QCOMPARE(modSettings::ReadSetting("Install"), QString());
}

// The store is addressed by the program file's name, so a renamed copy starts empty.
void ModSettingsTest::anotherProgramNameSeesNothing()
{
    QVERIFY(modSettings::WriteSettings({{"Duration", "12/31/99"}}));

    // The store is keyed by application name, group and key, so the same scrambled key under
    // another name reads empty.
    platform::SettingsStore& store = platform::Services::settingsStore();
    const QString key = modSettings::ScrambleText("Duration");
    QCOMPARE(store.get("tst_modsettings-renamed", "Settings", key), QString());
    QCOMPARE(store.get(modSettings::ApplicationName(), "Settings", key),
             modSettings::ScrambleText("12/31/99"));
}

// The program tells the desktop its name, that of the installed executable; the store stays the
// file named after the executable actually running, where earlier starts left their state.
void ModSettingsTest::storeKeepsItsFileOnceTheProgramAnnouncesItself()
{
    // Changes the application name the process reports. ApplicationName must not follow it, and no
    // second store file may appear beside the first.
    platform::announceApplicationIdentity();
    QVERIFY(QCoreApplication::applicationName() != QStringLiteral("tst_modsettings"));

    QCOMPARE(modSettings::ApplicationName(), QStringLiteral("tst_modsettings"));
    QVERIFY(modSettings::WriteSettings({{"Install", "4"}}));
    QSettings onDisk(storeFilePath(), QSettings::IniFormat);
    onDisk.beginGroup("Settings");
    QCOMPARE(onDisk.value(modSettings::ScrambleText("Install")).toString(),
             modSettings::ScrambleText("4"));
    QCOMPARE(QDir(configHome_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("tst_modsettings.conf")});
}

QTEST_GUILESS_MAIN(ModSettingsTest)
#include "tst_modsettings.moc"
