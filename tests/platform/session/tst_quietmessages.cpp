/*
 * Checks how QuietMessages filters and holds log messages, with a handler installed once that
 * records every message reaching it. Each test clears that record, sends messages through
 * qWarning, qInfo or qFatal, and compares what arrived. A fatal message ends the process, so those
 * cases run in a forked child whose error output and ending status the parent collects.
 */
#include "platform/session/QuietMessages.h"

#include <QStringList>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Messages that got past QuietMessages to the handler, in order; init() empties it before each
// test.
QStringList reachedOutput;
// In a child process the recorded messages go to the error output, for the parent to read.
bool echoToErrorOutput = false;

// Installed as the message handler, so it records only what QuietMessages passes on; type and
// context are ignored.
void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    reachedOutput.append(message);
    if (echoToErrorOutput) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

// How a child ended: the raw waitpid status and everything it wrote to its error output.
struct ChildEnd
{
    int status = 0;
    QByteArray errorOutput;
};

// Runs `body` in a child process whose error output is collected; the child must end inside it.
template <typename Body> ChildEnd runInChild(Body body)
{
    // The read end [0] stays with the parent and the write end [1] becomes the child's error
    // output.
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        qFatal("no pipe");
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        dup2(pipeEnds[1], STDERR_FILENO);
        // An abort is expected of some children: no core file, and none of the test library's
        // crash reports.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGABRT, SIG_DFL);
        echoToErrorOutput = true;
        body();
        // Reached only if body returns, so status 99 marks a child that did not end inside it;
        // _Exit runs no exit handlers inherited from the parent.
        std::_Exit(99);
    }
    // The parent closes its copy of the write end so that read() sees end of file once the child
    // is gone; otherwise the loop below would never end.
    close(pipeEnds[1]);
    ChildEnd end;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
        end.errorOutput.append(buffer, got);
    }
    close(pipeEnds[0]);
    // Reaped only after the pipe is drained, so a child writing more than the pipe holds cannot
    // stall both sides.
    waitpid(child, &end.status, 0);
    return end;
}

} // namespace

class TestQuietMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void keepsOnlyMessagesNamingTheTextQuiet_data();
    void keepsOnlyMessagesNamingTheTextQuiet();

    void holdsStartUpMessagesUntilReleased();
    void fatalMessageAtStartUp_data();
    void fatalMessageAtStartUp();
};

void TestQuietMessages::initTestCase()
{
    // As the program does before anything else.
    qInstallMessageHandler(capture);
    // From here on, messages starting with "QStandardPaths: " never reach capture, in every test.
    platform::QuietMessages::quietRuntimeFolderWarnings();
}

void TestQuietMessages::init()
{
    reachedOutput.clear();
}

void TestQuietMessages::keepsOnlyMessagesNamingTheTextQuiet_data()
{
    QTest::addColumn<QByteArray>("quiet");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("reaches");

    // A message is kept quiet only when it contains this whole text; the rows below show that a
    // leading part of it is not enough.
    const QByteArray referral =
        "http://www.velmoraforum.example/orvq-refer-a-friend.php?taf1=Ann%20B";
    QTest::newRow("the launch failure naming the address")
        << referral << "Launch failed (/usr/bin/xdg-open " + QString::fromLatin1(referral) + ")"
        << false;
    QTest::newRow("a launch failure naming another address")
        << referral
        << QStringLiteral("Launch failed (/usr/bin/xdg-open http://h.example/donate.html)") << true;
    QTest::newRow("a part of the address only")
        << referral << QStringLiteral("http://www.velmoraforum.example/") << true;
    // An empty text keeps nothing quiet beyond the runtime folder warnings.
    QTest::newRow("nothing to keep quiet") << QByteArray() << QStringLiteral("any warning") << true;
    QTest::newRow("the runtime folder unset")
        << QByteArray()
        << QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-u'")
        << false;
    QTest::newRow("the runtime folder open to others")
        << QByteArray()
        << QStringLiteral("QStandardPaths: wrong permissions on runtime directory /run/u, 0755 "
                          "instead of 0700")
        << false;
    QTest::newRow("the toolkit's other warnings")
        << QByteArray() << QStringLiteral("QWidget::setLayout: a layout is already set") << true;
}

void TestQuietMessages::keepsOnlyMessagesNamingTheTextQuiet()
{
    QFETCH(QByteArray, quiet);
    QFETCH(QString, message);
    QFETCH(bool, reaches);

    {
        // Active only while scope lives; the braces end it before the first comparison.
        const platform::QuietMessages scope(quiet);
        qWarning("%s", qPrintable(message));
    }
    QCOMPARE(reachedOutput, reaches ? QStringList{message} : QStringList{});

    // Once the scope has ended, only the runtime folder stays quiet.
    reachedOutput.clear();
    qWarning("%s", qPrintable(message));
    QCOMPARE(reachedOutput.isEmpty(), message.startsWith(QStringLiteral("QStandardPaths: ")));
}

void TestQuietMessages::holdsStartUpMessagesUntilReleased()
{
    // The first text never appears below, so the fatal path is not exercised here; see
    // fatalMessageAtStartUp for what the two texts do.
    platform::QuietMessages::holdStartUpMessages("cannot reach", "not written\n");
    qWarning("first");
    qInfo("second");
    qWarning("QStandardPaths: quiet as ever");
    // Held, not dropped; the runtime folder warning is still dropped rather than held, as the list
    // after release shows.
    QVERIFY(reachedOutput.isEmpty());
    platform::QuietMessages::releaseStartUpMessages();
    QCOMPARE(reachedOutput, (QStringList{"first", "second"}));
    // Once released, messages pass straight through again.
    qWarning("after");
    QCOMPARE(reachedOutput, (QStringList{"first", "second", "after"}));
}

void TestQuietMessages::fatalMessageAtStartUp_data()
{
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<bool>("releasedFirst");
    QTest::addColumn<bool>("endsWithStatusOne");
    QTest::addColumn<QByteArray>("errorOutput");

    // The second warning follows the first; it is left out as well once the display proved
    // unreachable.
    const QStringList unreachable{
        "could not connect to display :99",
        "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found."};
    QTest::newRow("after the display could not be reached")
        << unreachable << false << true << QByteArray("program: display :99 unreachable\n");
    // No held warning names the display, so the held warnings are written in order, then the fatal
    // text, and the process aborts.
    QTest::newRow("after other warnings: passed on in order")
        << QStringList{"a plugin is missing", "another"} << false << false
        << QByteArray("a plugin is missing\nanother\nfatal\n");
    // Released before the fatal message, so the warnings already went out and the fatal one ends
    // as usual with an abort.
    QTest::newRow("once start-up is over")
        << unreachable << true << false << (unreachable.join('\n') + "\nfatal\n").toUtf8();
}

void TestQuietMessages::fatalMessageAtStartUp()
{
    QFETCH(QStringList, warnings);
    QFETCH(bool, releasedFirst);
    QFETCH(bool, endsWithStatusOne);
    QFETCH(QByteArray, errorOutput);

    // Run in a child because either ending stops the process: exit status 1 after an unreachable
    // display, an abort otherwise.
    const ChildEnd end = runInChild([&] {
        platform::QuietMessages::holdStartUpMessages("could not connect to display",
                                                     "program: display :99 unreachable\n");
        for (const QString& warning : std::as_const(warnings)) {
            qWarning("%s", qPrintable(warning));
        }
        if (releasedFirst) {
            platform::QuietMessages::releaseStartUpMessages();
        }
        qFatal("fatal");
    });
    QCOMPARE(end.errorOutput, errorOutput);
    // The display case exits normally with 1; otherwise the SIGABRT default restored in runInChild
    // shows as the terminating signal.
    if (endsWithStatusOne) {
        QVERIFY(WIFEXITED(end.status));
        QCOMPARE(WEXITSTATUS(end.status), 1);
    } else {
        QVERIFY(WIFSIGNALED(end.status));
        QCOMPARE(WTERMSIG(end.status), SIGABRT);
    }
}

QTEST_GUILESS_MAIN(TestQuietMessages)
#include "tst_quietmessages.moc"
