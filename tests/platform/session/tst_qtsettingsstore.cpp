#include "platform/session/QtSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

QString codes(int first, int last)
{
    QString text;
    for (int code = first; code <= last; ++code) {
        text.append(QChar(static_cast<char16_t>(code)));
    }
    return text;
}

bool isPipe(const QString& path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

// Runs the call on a thread of its own while this one watches the pipe. Whoever waits in open()
// for the other end gets it for a moment, so the call goes on instead of blocking for good: a
// reader meets a writer that leaves at once (the read ends on an empty pipe), a writer a reader
// that leaves at once (the write fails, SIGPIPE being ignored). Gives how many times someone
// had to be let through.
int openingsLetThrough(const QString& pipe, const std::function<void()>& call)
{
    std::atomic<bool> done = false;
    std::thread caller([&] {
        call();
        done = true;
    });
    int openings = 0;
    const QByteArray path = QFile::encodeName(pipe);
    while (!done) {
        // A non-blocking writer is refused (ENXIO) unless a reader is there, waiting or not.
        const int writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) {
            ++openings;
            ::close(writer);
        }
        // A non-blocking read of an empty pipe ends (0) unless a writer is there, waiting or not.
        const int reader = ::open(path.constData(), O_RDONLY | O_NONBLOCK);
        if (reader >= 0) {
            std::array<char, 4096> buffer{};
            if (::read(reader, buffer.data(), buffer.size()) != 0) {
                ++openings;
            }
            ::close(reader);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    caller.join();
    return openings;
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
    void pipesAreNeitherReadNorReplaced_data();
    void pipesAreNeitherReadNorReplaced();
    void linksAreFollowedToFiles_data();
    void linksAreFollowedToFiles();
    void severalEntriesInOneSave();
    void oneUnstorableEntrySavesNone();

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
    QVERIFY2(probe.fileName().startsWith(configHome_.path()), qPrintable(probe.fileName()));
    // A write into a pipe that lost its reader must fail, not end the test.
    std::signal(SIGPIPE, SIG_IGN);
}

void QtSettingsStoreTest::storesUnderTheApplicationsOwnFile()
{
    QVERIFY(store_.save("own-file", "Settings", "key", "value"));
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
    QCOMPARE(store_.get("absent-app", "Other", "present"), QString());
    QCOMPARE(store_.get("absent-app-renamed", "Settings", "present"), QString());
    QCOMPARE(store_.get("absent-app", "Settings", "present"), QStringLiteral("x"));
}

void QtSettingsStoreTest::textRoundTripsExactly_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("codes 128 to 255 in key and value") << codes(128, 255) << codes(128, 255);
    QTest::newRow("every scrambled code in the key")
        << codes(71, 91) + codes(93, 255) << QStringLiteral("v");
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
    QCOMPARE(reread.value("Settings/" + key).toString(), value);
}

void QtSettingsStoreTest::everySingleByteKeyIsItsOwnEntry()
{
    QList<int> keyCodes;
    for (int code = 33; code <= 255; ++code) {
        if (code != '/' && code != '\\') {
            keyCodes.append(code);
        }
    }
    for (const int code : keyCodes) {
        const QString key(QChar(static_cast<char16_t>(code)));
        QVERIFY(store_.save("single-keys", "Settings", key, QString::number(code)));
    }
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

    QVERIFY(!store_.save("separators", section, key, "value"));
    QCOMPARE(store_.get("separators", section, key), QString());
    QSettings reread(configHome_.filePath("separators.conf"), QSettings::IniFormat);
    QVERIFY(reread.allKeys().isEmpty());
}

void QtSettingsStoreTest::unwritableStoreReportsFailure()
{
    // A folder where the file should be: no file can be written there, whoever runs the test.
    QVERIFY(QDir(configHome_.path()).mkpath("blocked.conf"));

    QVERIFY(!store_.save("blocked", "Settings", "key", "value"));
    QCOMPARE(store_.get("blocked", "Settings", "key"), QString());
}

void QtSettingsStoreTest::pipesAreNeitherReadNorReplaced_data()
{
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("pipe");
    QTest::addColumn<QString>("link");

    QTest::newRow("settings file is a pipe") << "pipe-app"
                                             << "pipe-app.conf" << QString();
    QTest::newRow("settings file links to a pipe") << "linked-pipe-app"
                                                   << "elsewhere/pipe"
                                                   << "linked-pipe-app.conf";
    QTest::newRow("link to a link to a pipe") << "chained-pipe-app"
                                              << "elsewhere/chained-pipe"
                                              << "elsewhere/chained-pipe-link";
    QTest::newRow("lock file is a pipe") << "locked-app"
                                         << "locked-app.conf.lock" << QString();
}

// Opening a named pipe blocks until someone writes to it, and the atomic save would rename its
// new file over whatever the settings file links to. Neither may happen.
void QtSettingsStoreTest::pipesAreNeitherReadNorReplaced()
{
    QFETCH(QString, application);
    QFETCH(QString, pipe);
    QFETCH(QString, link);

    QDir folder(configHome_.path());
    QVERIFY(folder.mkpath("elsewhere"));
    const QString pipePath = folder.filePath(pipe);
    QCOMPARE(::mkfifo(QFile::encodeName(pipePath).constData(), 0600), 0);
    const QString storeFile = folder.filePath(application + ".conf");
    if (!link.isEmpty()) {
        const QString linkPath = folder.filePath(link);
        QVERIFY(QFile::link(pipePath, linkPath));
        if (linkPath != storeFile) {
            QVERIFY(QFile::link(linkPath, storeFile));
        }
    }
    const QStringList before = QDir(configHome_.path()).entryList(QDir::AllEntries | QDir::System);

    QString read = QStringLiteral("not called");
    bool saved = true;
    const int openings = openingsLetThrough(pipePath, [&] {
        read = store_.get(application, "Settings", "key");
        saved = store_.save(application, "Settings", "key", "value");
        read += store_.get(application, "Settings", "key");
    });

    QCOMPARE(openings, 0);
    QCOMPARE(read, QString());
    QVERIFY(!saved);
    QVERIFY2(isPipe(pipePath), "the pipe was replaced");
    if (!link.isEmpty()) {
        QCOMPARE(QFileInfo(folder.filePath(link)).symLinkTarget(), pipePath);
    }
    QCOMPARE(QDir(configHome_.path()).entryList(QDir::AllEntries | QDir::System), before);
}

void QtSettingsStoreTest::linksAreFollowedToFiles_data()
{
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("targetContents");
    QTest::addColumn<QString>("earlierValue");

    QTest::newRow("link to a file") << "linked-file-app"
                                    << "[Settings]\nearlier=kept\n"
                                    << "kept";
    // A link whose file is not there yet, as when the file it points to was never written.
    QTest::newRow("dangling link") << "dangling-app" << QString() << QString();
}

// Settings files kept elsewhere and linked into the configuration folder keep working: the
// link stays a link and its target holds the entries.
void QtSettingsStoreTest::linksAreFollowedToFiles()
{
    QFETCH(QString, application);
    QFETCH(QString, targetContents);
    QFETCH(QString, earlierValue);

    QDir folder(configHome_.path());
    QVERIFY(folder.mkpath("kept-elsewhere"));
    const QString target = folder.filePath("kept-elsewhere/" + application + ".conf");
    if (!targetContents.isNull()) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(targetContents.toUtf8());
    }
    const QString storeFile = folder.filePath(application + ".conf");
    QVERIFY(QFile::link(target, storeFile));

    QVERIFY(store_.save(application, "Settings", "key", "value"));

    QCOMPARE(store_.get(application, "Settings", "key"), QStringLiteral("value"));
    QCOMPARE(store_.get(application, "Settings", "earlier"), earlierValue);
    QCOMPARE(QFileInfo(storeFile).symLinkTarget(), target);
    QSettings reread(target, QSettings::IniFormat);
    QCOMPARE(reread.value("Settings/key").toString(), QStringLiteral("value"));
}

void QtSettingsStoreTest::severalEntriesInOneSave()
{
    QVERIFY(store_.save("several", "Settings", "kept", "old"));
    QVERIFY(
        store_.saveAll("several", "Settings", {{"first", "1"}, {"second", "2"}, {"kept", "new"}}));

    QSettings reread(configHome_.filePath("several.conf"), QSettings::IniFormat);
    reread.beginGroup("Settings");
    QCOMPARE(reread.childKeys().size(), 3);
    QCOMPARE(reread.value("first").toString(), QStringLiteral("1"));
    QCOMPARE(reread.value("second").toString(), QStringLiteral("2"));
    QCOMPARE(reread.value("kept").toString(), QStringLiteral("new"));
}

// All or none: an address QSettings would misfile keeps the others out as well.
void QtSettingsStoreTest::oneUnstorableEntrySavesNone()
{
    QVERIFY(!store_.saveAll("all-or-none", "Settings", {{"good", "1"}, {"a/b", "2"}}));
    QCOMPARE(store_.get("all-or-none", "Settings", "good"), QString());
    QVERIFY(!QFile::exists(configHome_.filePath("all-or-none.conf")));
}

QTEST_GUILESS_MAIN(QtSettingsStoreTest)
#include "tst_qtsettingsstore.moc"
