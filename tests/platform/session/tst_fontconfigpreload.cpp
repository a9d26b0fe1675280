#include "platform/session/FontConfigPreload.h"
#include "platform/values/Fonts.h"
#include "tests/support/DesignFace.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>

class TestFontConfigPreload : public QObject
{
    Q_OBJECT

private slots:
    void toolkitFindsItsFontsAfterThePreload();
    void preloadsEndWhetherWaitedForOrNot();
};

// main() below starts a preload before the application exists, as the program does.
void TestFontConfigPreload::toolkitFindsItsFontsAfterThePreload()
{
    QVERIFY(!QFontDatabase::families().isEmpty());
    const QFontInfo shown(platform::verdana(8.25, true));
    QVERIFY(!shown.family().isEmpty());
    QCOMPARE(shown.family(), testsupport::verdanaAsShown());
    QVERIFY(shown.bold());
}

// A preload whose thread were left running would end the process when destroyed.
void TestFontConfigPreload::preloadsEndWhetherWaitedForOrNot()
{
    {
        platform::FontConfigPreload unwaited;
    }
    platform::FontConfigPreload waitedTwice;
    waitedTwice.wait();
    waitedTwice.wait();
    QVERIFY(!QFontDatabase::families().isEmpty());
}

int main(int argc, char* argv[])
{
    platform::FontConfigPreload preload;
    QGuiApplication application(argc, argv);
    preload.wait();
    TestFontConfigPreload test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontconfigpreload.moc"
