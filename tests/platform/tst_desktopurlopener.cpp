#include "platform/DesktopUrlOpener.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

namespace {

// Stands in for the desktop's handler of web addresses and notes, for each address, the text the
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

} // namespace

class TestDesktopUrlOpener : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void handsTheAddressOver_data();
    void handsTheAddressOver();

private:
    HandlerStandIn handler_;
};

void TestDesktopUrlOpener::init()
{
    handler_.handed.clear();
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &handler_, "open");
}

void TestDesktopUrlOpener::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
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
    // What an address cannot carry as it stands is escaped on the way, as it always was.
    QTest::newRow("a raw blank") << "http://h.example/a b" << QByteArray("http://h.example/a%20b");
}

void TestDesktopUrlOpener::handsTheAddressOver()
{
    QFETCH(QString, address);
    QFETCH(QByteArray, handed);

    platform::DesktopUrlOpener().open(address);

    QCOMPARE(handler_.handed, QList<QByteArray>{handed});
}

QTEST_MAIN(TestDesktopUrlOpener)
#include "tst_desktopurlopener.moc"
