/*
 * Exercises the desktop settings store through its save and get calls. The user configuration
 * folder points at a temporary directory, so every file written can be found and read back with
 * QSettings directly. One store object serves all tests, and each test uses its own application
 * name, so each writes its own file and none sees another's entries. The cases cover where the
 * file goes, empty reads for anything missing, exact round trips of unusual characters, distinct
 * one-character keys, overwriting, refusal of group separators, and a save that cannot be written.
 */
#include "platform/QtSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds a string of every UTF-16 code unit from first to last inclusive; for instance, codes(65,
// 67) gives "ABC", and the string is empty when last is below first.
QString codes(int first, int last)
{
    QString text;
    for (int code = first; code <= last; ++code) {
        text.append(QChar(static_cast<char16_t>(code)));
    }
    return text;
}

} // namespace

// The desktop store itself, in a configuration folder of the test's own.
class QtSettingsStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void storesUnderTheApplicationsOwnFile();
    void absentEntriesReadEmpty();
    void textRoundTripsExactly_data();
    void textRoundTripsExactly();
    void everySingleByteKeyIsItsOwnEntry();
    void laterSaveReplacesEarlier();
    void groupSeparatorsAreRefused_data();
    void groupSeparatorsAreRefused();
    void unwritableStoreReportsFailure();

private:
    QTemporaryDir configHome_;
    platform::QtSettingsStore store_;
};

void QtSettingsStoreTest::initTestCase()
{
    QVERIFY(configHome_.isValid());
    // QSettings settles on its folder the first time it is used: this comes before that.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome_.path()));
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("probe"));
    // Confirms that QSettings really resolved a user-scope file under the temporary folder;
    // otherwise every later test would write into the real configuration.
    QVERIFY2(probe.fileName().startsWith(configHome_.path()), qPrintable(probe.fileName()));
}

void QtSettingsStoreTest::storesUnderTheApplicationsOwnFile()
{
    QVERIFY(store_.save("own-file", "Settings", "key", "value"));
    // The application name becomes the file name with a .conf suffix, and the section appears as a
    // bracketed group in INI form.
    const QString path = configHome_.filePath("own-file.conf");
    QVERIFY(QFile::exists(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    QVERIFY2(contents.contains("[Settings]") && contents.contains("key=value"), contents);
}

void QtSettingsStoreTest::absentEntriesReadEmpty()
{
    QVERIFY(store_.save("absent-app", "Settings", "present", "x"));
    QCOMPARE(store_.get("absent-app", "Settings", "missing"), QString());
    // A present key under another section, or in another application's file, must not be found.
    QCOMPARE(store_.get("absent-app", "Other", "present"), QString());
    QCOMPARE(store_.get("absent-app-renamed", "Settings", "present"), QString());
    QCOMPARE(store_.get("absent-app", "Settings", "present"), QStringLiteral("x"));
}

void QtSettingsStoreTest::textRoundTripsExactly_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("codes 128 to 255 in key and value") << codes(128, 255) << codes(128, 255);
    // Code 92, the backslash, is left out because the store refuses keys that contain it.
    QTest::newRow("every scrambled code in the key")
        << codes(71, 91) + codes(93, 255) << QStringLiteral("v");
    // Only code 0 is left out, so the value holds every control character as well.
    QTest::newRow("every code 1 to 255 in the value") << QStringLiteral("all") << codes(1, 255);
    QTest::newRow("list and quoting characters")
        << QStringLiteral("k=;\"") << QStringLiteral("@a, \"b\"; c=d ");
    QTest::newRow("leading blanks and at sign") << QStringLiteral(" @k") << QStringLiteral("  @@");
}

void QtSettingsStoreTest::textRoundTripsExactly()
{
    QFETCH(QString, key);
    QFETCH(QString, value);

    QVERIFY(store_.save("round-trip", "Settings", key, value));
    QCOMPARE(store_.get("round-trip", "Settings", key), value);

    // And from the file itself, as the next start of the program reads it.
    QSettings reread(configHome_.filePath("round-trip.conf"), QSettings::IniFormat);
    // The file must hold the key as QSettings itself writes and parses it, with the section as the
    // group prefix.
    QCOMPARE(reread.value("Settings/" + key).toString(), value);
}

void QtSettingsStoreTest::everySingleByteKeyIsItsOwnEntry()
{
    QList<int> keyCodes;
    // Slash and backslash are skipped because the store refuses them; every other code from 33 to
    // 255 becomes a one-character key.
    for (int code = 33; code <= 255; ++code) {
        if (code != '/' && code != '\\') {
            keyCodes.append(code);
        }
    }
    for (const int code : keyCodes) {
        const QString key(QChar(static_cast<char16_t>(code)));
        QVERIFY(store_.save("single-keys", "Settings", key, QString::number(code)));
    }
    // All saves come first. If two keys landed on the same entry, the later save would overwrite
    // the earlier one and this read would find the wrong number.
    for (const int code : keyCodes) {
        const QString key(QChar(static_cast<char16_t>(code)));
        QCOMPARE(store_.get("single-keys", "Settings", key), QString::number(code));
    }
}

void QtSettingsStoreTest::laterSaveReplacesEarlier()
{
    QVERIFY(store_.save("replace", "Settings", "key", "first"));
    QVERIFY(store_.save("replace", "Settings", "key", "second"));
    QCOMPARE(store_.get("replace", "Settings", "key"), QStringLiteral("second"));
}

void QtSettingsStoreTest::groupSeparatorsAreRefused_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");

    QTest::newRow("slash in key") << "Settings"
                                  << "a/b";
    QTest::newRow("backslash in key") << "Settings"
                                      << "a\\b";
    QTest::newRow("slash in section") << "Set/tings"
                                      << "k";
    QTest::newRow("empty key") << "Settings"
                               << "";
}

// QSettings would file these under nested groups, i.e. under another address than asked.
void QtSettingsStoreTest::groupSeparatorsAreRefused()
{
    QFETCH(QString, section);
    QFETCH(QString, key);

    // The rejected save must write nothing at all, so the file holds no key, nested or otherwise.
    QVERIFY(!store_.save("separators", section, key, "value"));
    QCOMPARE(store_.get("separators", section, key), QString());
    QSettings reread(configHome_.filePath("separators.conf"), QSettings::IniFormat);
    QVERIFY(reread.allKeys().isEmpty());
}

void QtSettingsStoreTest::unwritableStoreReportsFailure()
{
    // A folder where the file should be: no file can be written there, whoever runs the test.
    QVERIFY(QDir(configHome_.path()).mkpath("blocked.conf"));

    // The store must return false rather than report success, and the failed save must leave
    // nothing readable.
    QVERIFY(!store_.save("blocked", "Settings", "key", "value"));
    QCOMPARE(store_.get("blocked", "Settings", "key"), QString());
}

QTEST_GUILESS_MAIN(QtSettingsStoreTest)
#include "tst_qtsettingsstore.moc"
