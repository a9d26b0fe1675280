#include "platform/session/DesktopUrlOpener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Stands in for the desktop's opener program. It talks on its output and error as a browser may,
// then notes what it was started with in `record`, written whole in one step: the number of
// arguments, where its standard input, output and error lead, its working folder and its first
// argument, one a line.
const char* const StandInScript = R"script(#!/bin/sh
streams="$(readlink /proc/$$/fd/0) $(readlink /proc/$$/fd/1) $(readlink /proc/$$/fd/2)"
echo "opener says: $*"
echo "opener complains: $*" >&2
{
    echo "$#"
    echo "$streams"
    pwd
    printf '%s' "$1"
} >"$0.partial"
mv "$0.partial" "$0.record"
)script";

// Stands in for the toolkit's handler of web addresses and notes, for each address, the text the
// handler program would be started with.
class HandlerStandIn : public QObject
{
    Q_OBJECT

public slots:
    void open(const QUrl& url) { handed.append(url.toEncoded()); }

public:
    QList<QByteArray> handed;
};

// Every character from 1 to 127 and a few beyond, escaped as a query value is.
QByteArray everyCharacterEscaped()
{
    QString all;
    for (char16_t code = 1; code < 128; ++code) {
        all.append(QChar(code));
    }
    all.append(QStringLiteral("\u00e9\u00a0\u0141\u0416\u4f60\U0001F600"));
    return QUrl::toPercentEncoding(all);
}

// Sends this process's standard output and error to a file while it lives, so that whatever a
// started program would print there can be read back.
class CapturedOutput
{
public:
    explicit CapturedOutput(const QString& file)
        : savedOut_(::dup(STDOUT_FILENO)), savedErr_(::dup(STDERR_FILENO)), file_(file)
    {
        std::fflush(stdout);
        std::fflush(stderr);
        const int capture =
            ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(capture, STDOUT_FILENO);
        ::dup2(capture, STDERR_FILENO);
        ::close(capture);
    }
    ~CapturedOutput() { restore(); }
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    // Gives the output back and returns what was captured.
    QByteArray restore()
    {
        if (savedOut_ >= 0) {
            std::fflush(stdout);
            std::fflush(stderr);
            ::dup2(savedOut_, STDOUT_FILENO);
            ::dup2(savedErr_, STDERR_FILENO);
            ::close(savedOut_);
            ::close(savedErr_);
            savedOut_ = savedErr_ = -1;
        }
        QFile captured(file_);
        return captured.open(QIODevice::ReadOnly) ? captured.readAll() : QByteArray("unreadable");
    }

private:
    int savedOut_;
    int savedErr_;
    QString file_;
};

struct Started
{
    bool answered = false;
    QByteArray record;
    QByteArray output;
};

} // namespace

class TestDesktopUrlOpener : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void handsTheAddressOver_data();
    void handsTheAddressOver();
    void toolkitFacilityWhereThereIsNoOpenerProgram_data();
    void toolkitFacilityWhereThereIsNoOpenerProgram();
    void saysWhenNoOpenerCanBeStarted_data();
    void saysWhenNoOpenerCanBeStarted();

private:
    QString at(const QString& name) const { return folder_->filePath(name); }
    void writeStandIn(const QString& path, const QByteArray& script = StandInScript);
    // Opens the address and waits for the stand-in's record (up to `patience` ms), with this
    // process's output captured meanwhile.
    Started open(platform::DesktopUrlOpener& opener, const QString& address, const QString& standIn,
                 int patience);

    std::unique_ptr<QTemporaryDir> folder_;
    QByteArray savedPath_;
    HandlerStandIn handler_;
};

void TestDesktopUrlOpener::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("bin")));
    savedPath_ = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(at("bin")) + ':' + savedPath_);
    handler_.handed.clear();
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &handler_, "open");
}

void TestDesktopUrlOpener::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    qputenv("PATH", savedPath_);
    folder_.reset();
}

void TestDesktopUrlOpener::writeStandIn(const QString& path, const QByteArray& script)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(script), script.size());
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                QFileDevice::ExeOwner));
}

Started TestDesktopUrlOpener::open(platform::DesktopUrlOpener& opener, const QString& address,
                                   const QString& standIn, int patience)
{
    Started started;
    const QString record = standIn + QStringLiteral(".record");
    CapturedOutput output(at("captured"));
    started.answered = opener.open(address);
    for (int waited = 0; waited < patience && !QFile::exists(record); waited += 20) {
        QTest::qWait(20);
    }
    // What the opener printed after its record would still reach us: give it a moment.
    QTest::qWait(50);
    started.output = output.restore();
    QFile file(record);
    if (file.open(QIODevice::ReadOnly)) {
        started.record = file.readAll();
    }
    return started;
}

void TestDesktopUrlOpener::handsTheAddressOver_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("handed");

    const QByteArray referral = "http://www.velmoraforum.example/orvq-refer-a-friend.php?taf1=";
    const QByteArray escaped =
        referral + everyCharacterEscaped() + "&taf6=http%3A%2F%2Ftarvo-software.example%2F";
    QTest::newRow("escaped values: byte for byte") << QString::fromLatin1(escaped) << escaped;
    QTest::newRow("escaped delimiters and line ends: byte for byte")
        << QString::fromLatin1(referral + "a%26taf2%3Db%23c%3F%2B%25%0D%0A%20%C3%A9")
        << referral + "a%26taf2%3Db%23c%3F%2B%25%0D%0A%20%C3%A9";
    QTest::newRow("host alone, no slash added")
        << "http://velmoraforum.example" << QByteArray("http://velmoraforum.example");
    QTest::newRow("fixed page") << "http://help.velmoraforum.example/donate.html"
                                << QByteArray("http://help.velmoraforum.example/donate.html");
    QTest::newRow("shell syntax stays one argument")
        << "http://h.example/?a=$(touch x)`id`;b|c"
        << QByteArray("http://h.example/?a=$(touch%20x)%60id%60;b%7Cc");
    // What an address cannot carry as it stands is escaped on the way, as it always was.
    QTest::newRow("a raw blank") << "http://h.example/a b" << QByteArray("http://h.example/a%20b");
    QTest::newRow("raw line ends")
        << "http://h.example/?m=a\r\nb" << QByteArray("http://h.example/?m=a%0D%0Ab");
}

void TestDesktopUrlOpener::handsTheAddressOver()
{
    QFETCH(QString, address);
    QFETCH(QByteArray, handed);
    const QString standIn = at("bin/xdg-open");
    writeStandIn(standIn);

    // The desktop's usual opener, found on PATH.
    platform::DesktopUrlOpener opener;
    const Started started = open(opener, address, standIn, 10000);

    QVERIFY(started.answered);
    // Nothing the opener says reaches our output, and with it a log.
    QCOMPARE(started.output, QByteArray());
    const QList<QByteArray> lines = started.record.split('\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), QByteArray("1"));
    QCOMPARE(lines.at(1), QByteArray("/dev/null /dev/null /dev/null"));
    QCOMPARE(lines.at(2), QByteArray("/"));
    QCOMPARE(lines.at(3), handed);
    QVERIFY(handler_.handed.isEmpty());
}

void TestDesktopUrlOpener::toolkitFacilityWhereThereIsNoOpenerProgram_data()
{
    handsTheAddressOver_data();
}

void TestDesktopUrlOpener::toolkitFacilityWhereThereIsNoOpenerProgram()
{
    QFETCH(QString, address);
    QFETCH(QByteArray, handed);

    platform::DesktopUrlOpener opener{QString()};
    QVERIFY(opener.open(address));

    QCOMPARE(handler_.handed, QList<QByteArray>{handed});
}

void TestDesktopUrlOpener::saysWhenNoOpenerCanBeStarted_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("addressLength");

    const QByteArray standIn = StandInScript;
    QTest::newRow("not on PATH") << "tve-no-such-opener" << QByteArray() << 60;
    QTest::newRow("a path to nothing") << "bin/missing" << QByteArray() << 60;
    QTest::newRow("a folder") << "bin" << QByteArray() << 60;
    QTest::newRow("a file that may not be run") << "bin/not-a-program" << standIn << 60;
    QTest::newRow("an interpreter that is missing")
        << "bin/broken" << QByteArray("#!/no/such/interpreter\n") + standIn << 60;
    // The kernel takes no argument beyond 128 KiB.
    QTest::newRow("an address too long for one argument") << "bin/xdg-open" << standIn << 200000;
}

void TestDesktopUrlOpener::saysWhenNoOpenerCanBeStarted()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, script);
    QFETCH(int, addressLength);
    const bool onPath = !program.contains(QLatin1Char('/')) && program != QLatin1String("bin");
    const QString path = onPath ? program : at(program);
    if (!script.isEmpty()) {
        writeStandIn(path, script);
        if (program == QLatin1String("bin/not-a-program")) {
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        }
    }
    const QString address =
        QStringLiteral("http://h.example/?taf1=") + QString(addressLength - 23, QLatin1Char('n'));

    platform::DesktopUrlOpener opener(path);
    const Started started = open(opener, address, path, 300);

    QVERIFY(!started.answered);
    QCOMPARE(started.output, QByteArray());
    QCOMPARE(started.record, QByteArray());
    QVERIFY(handler_.handed.isEmpty());
}

QTEST_MAIN(TestDesktopUrlOpener)
#include "tst_desktopurlopener.moc"
