/*
 * Checks the page launchers and the address opener against recorders that capture the addresses
 * handed to the opener and the message boxes shown. Each test function calls the code under test
 * and then compares both records. A recorder set is built before each row and destroyed after it.
 * Data rows pair each launcher with the address built from the host constants, and each typed
 * address with what the opener must receive, including how characters beyond Latin-1 collapse to
 * "?". A last group makes the opener unable to start and expects one exclamation message per
 * attempt, holding a percent-escaped address.
 */
#include "platform/values/Text.h"
#include "tests/support/Recorders.h"
#include "web/Hosts.h"
#include "web/modHelp.h"

#include <QTest>
#include <memory>

namespace {

using Launcher = void (*)();

} // namespace

// Registers the launcher function pointer type with Qt's meta-type system, which QTest::addColumn
// and QFETCH need in order to carry it as a data column.
Q_DECLARE_METATYPE(Launcher)

class TestModHelp : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before every row of every test function, so each row records into its own
    // recorder set.
    void init();
    void cleanup();

    void launcherOpensItsPage_data();
    void launcherOpensItsPage();
    void publisherHomeEndsAtTheHost();
    void addressReachesTheHandlerUnchanged_data();
    void addressReachesTheHandlerUnchanged();
    void saysSoWhenNoOpenerCanStart_data();
    void saysSoWhenNoOpenerCanStart();

private:
    // Held by pointer so cleanup can destroy it and init can build a new one for each row.
    std::unique_ptr<testsupport::ScopedRecorders> recorders_;
};

void TestModHelp::init()
{
    recorders_ = std::make_unique<testsupport::ScopedRecorders>();
}

void TestModHelp::cleanup()
{
    recorders_.reset();
}

void TestModHelp::launcherOpensItsPage_data()
{
    QTest::addColumn<Launcher>("launcher");
    QTest::addColumn<QString>("address");

    const QString product = QStringLiteral("http://") + platform::fromUtf8(web::ProductSiteHost);
    const QString help = QStringLiteral("http://") + platform::fromUtf8(web::PublisherHelpHost);
    QTest::newRow("online help") << Launcher(&modHelp::OpenOnlineHelpPage)
                                 << product + "/tarvo-free-viziv-ezezu-ruvera-dezaze-help.html";
    QTest::newRow("publisher home")
        << Launcher(&modHelp::OpenPublisherHomePage)
        << QStringLiteral("http://") + platform::fromUtf8(web::PublisherSiteHost);
    QTest::newRow("download") << Launcher(&modHelp::OpenDownloadPage)
                              << product + "/download-tarvo-free-viziv-ezezu-ruvera-dezaze.html";
    QTest::newRow("donate") << Launcher(&modHelp::OpenDonatePage) << help + "/donate.html";
    QTest::newRow("fully branded")
        << Launcher(&modHelp::OpenFullyBrandedPage) << help + "/fully-branded.html";
    QTest::newRow("co-brand") << Launcher(&modHelp::OpenCoBrandPage) << help + "/co-brand.html";
    QTest::newRow("software catalogue")
        << Launcher(&modHelp::OpenSoftwaresPage)
        << QStringLiteral("http://www.") + platform::fromUtf8(web::PublisherSiteHost) +
               "/quorelsoftwares";
}

void TestModHelp::launcherOpensItsPage()
{
    QFETCH(Launcher, launcher);
    QFETCH(QString, address);

    // Every call is a request of its own: twice in a row opens the page twice.
    launcher();
    launcher();

    QCOMPARE(recorders_->urlOpener.opened, (QStringList{address, address}));
    QVERIFY(recorders_->messageBoxes.shown.isEmpty());
}

void TestModHelp::publisherHomeEndsAtTheHost()
{
    modHelp::OpenPublisherHomePage();

    QCOMPARE(recorders_->urlOpener.opened.size(), 1);
    const QString opened = recorders_->urlOpener.opened.constFirst();
    // The publisher home page is the scheme and host alone, with no trailing slash or path.
    QVERIFY2(!opened.endsWith(QLatin1Char('/')), qPrintable(opened));
    QVERIFY(opened.endsWith(platform::fromUtf8(web::PublisherSiteHost)));
    // The "www." form belongs to the catalogue page only.
    QVERIFY(!opened.contains(QStringLiteral("www.")));
}

void TestModHelp::addressReachesTheHandlerUnchanged_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("handed");

    const QString referral = QStringLiteral("http://help.example/refer.php?taf1=");
    QTest::newRow("plain address") << "http://tarvo-software.example/a.html?x=1&y=2#top"
                                   << "http://tarvo-software.example/a.html?x=1&y=2#top";
    QTest::newRow("nothing added to a bare text") << "not an address"
                                                  << "not an address";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("shell syntax stays data")
        << referral + "a'; rm -rf ~ #`id`$(id)|&>" << referral + "a'; rm -rf ~ #`id`$(id)|&>";
    QTest::newRow("Latin-1 letters kept")
        << referral + QStringLiteral("Ren\u00e9e M\u00fcller \u00ff")
        << referral + QStringLiteral("Ren\u00e9e M\u00fcller \u00ff");
    // Each character beyond Latin-1 becomes one ?, so Łucja €5 Ж is handed on as ?ucja ?5 ?, while
    // Latin-1 letters such as é pass unchanged.
    QTest::newRow("beyond Latin-1 becomes ?")
        << referral + QStringLiteral("\u0141ucja \u20ac5 \u0416")
        << referral + QStringLiteral("?ucja ?5 ?");
    // A surrogate pair counts as one character and gives a single ?, and a lone high surrogate
    // also gives one ?.
    QTest::newRow("pair of surrogates is one character")
        << referral + QStringLiteral("a\U0001F600b") << referral + QStringLiteral("a?b");
    QTest::newRow("lone surrogate") << referral + QString(QChar(0xD800)) + QStringLiteral("z")
                                    << referral + QStringLiteral("?z");
    // Existing percent escapes are neither decoded nor escaped again.
    QTest::newRow("already escaped text untouched")
        << referral + "%C5%81%20x" << referral + "%C5%81%20x";
}

void TestModHelp::addressReachesTheHandlerUnchanged()
{
    QFETCH(QString, url);
    QFETCH(QString, handed);

    modHelp::OpenPageUrl(url);

    QCOMPARE(recorders_->urlOpener.opened, QStringList{handed});
    QVERIFY(recorders_->messageBoxes.shown.isEmpty());
}

void TestModHelp::saysSoWhenNoOpenerCanStart_data()
{
    QTest::addColumn<QString>("url");
    // The address the message gives to copy, as the opener would have had it.
    QTest::addColumn<QString>("shown");

    QTest::newRow("fixed page") << "http://help.example/donate.html"
                                << "http://help.example/donate.html";
    // When nothing can open the page, the shown address is percent-escaped as UTF-8: é becomes
    // %C3%A9, a blank %20 and a CR LF pair %0D%0A, unlike the unescaped form the opener receives.
    QTest::newRow("typed values, blanks and line ends escaped")
        << QStringLiteral("http://www.h.example/r.php?taf1=Ren\u00e9e M&taf3=Hi\r\nthere")
        << "http://www.h.example/r.php?taf1=Ren%C3%A9e%20M&taf3=Hi%0D%0Athere";
    QTest::newRow("beyond Latin-1 as ?")
        << QStringLiteral("http://h.example/?taf1=\u0141ucja") << "http://h.example/?taf1=?ucja";
}

void TestModHelp::saysSoWhenNoOpenerCanStart()
{
    QFETCH(QString, url);
    QFETCH(QString, shown);
    // Set before the calls so every attempt fails; both attempts still reach the opener's record.
    recorders_->urlOpener.startable = false;

    modHelp::OpenPageUrl(url);
    modHelp::OpenPageUrl(url);

    // Each attempt was made, and each says once that it failed, with the address to copy.
    QCOMPARE(recorders_->urlOpener.opened.size(), 2);
    const testsupport::ShownMessage message{
        QStringLiteral("No program to open web pages was found. To see the page, copy its "
                       "address into a web browser:"),
        platform::MsgBoxStyle::Exclamation, shown};
    QCOMPARE(recorders_->messageBoxes.shown, (QList<testsupport::ShownMessage>{message, message}));
}

QTEST_GUILESS_MAIN(TestModHelp)
#include "tst_modhelp.moc"
