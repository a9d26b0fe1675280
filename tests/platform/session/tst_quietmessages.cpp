#include "platform/session/QuietMessages.h"

#include <QStringList>
#include <QTest>

namespace {

QStringList reachedOutput;

void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    reachedOutput.append(message);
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
};

void TestQuietMessages::initTestCase()
{
    // As the program does before anything else.
    qInstallMessageHandler(capture);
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
        const platform::QuietMessages scope(quiet);
        qWarning("%s", qPrintable(message));
    }
    QCOMPARE(reachedOutput, reaches ? QStringList{message} : QStringList{});

    // Once the scope has ended, only the runtime folder stays quiet.
    reachedOutput.clear();
    qWarning("%s", qPrintable(message));
    QCOMPARE(reachedOutput.isEmpty(), message.startsWith(QStringLiteral("QStandardPaths: ")));
}

QTEST_GUILESS_MAIN(TestQuietMessages)
#include "tst_quietmessages.moc"
