#include "platform/session/ApplicationIdentity.h"
#include "platform/values/ApplicationTitle.h"
#include "platform/values/Text.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QTest>

namespace {

// The installed desktop entry as CMake writes it into the build folder.
const QString DesktopEntryPath = QStringLiteral(TVE_DESKTOP_ENTRY);

// The keys of the [Desktop Entry] group.
QHash<QString, QString> desktopEntryKeys()
{
    QFile file(DesktopEntryPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    QHash<QString, QString> keys;
    bool inGroup = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QStringLiteral("[Desktop Entry]");
        } else if (inGroup && line.contains(QLatin1Char('='))) {
            keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
        }
    }
    return keys;
}

} // namespace

// What the program tells the desktop about itself, against the desktop entry it is installed
// with.
class ApplicationIdentityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void announcesNameAndVersion();
    void desktopFileNameIsTheInstalledEntry();
    void desktopEntryNamesTheProgramAsItAnnouncesItself_data();
    void desktopEntryNamesTheProgramAsItAnnouncesItself();
};

void ApplicationIdentityTest::initTestCase()
{
    QVERIFY2(QFile::exists(DesktopEntryPath), qPrintable(DesktopEntryPath));
    QVERIFY(QGuiApplication::desktopFileName().isEmpty());
    platform::announceApplicationIdentity();
}

void ApplicationIdentityTest::announcesNameAndVersion()
{
    QCOMPARE(QCoreApplication::applicationName(),
             QStringLiteral("tarvo-viziv-ezezu-ruvera-dezaze"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.0"));
    // A display name would be appended to every window caption.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
}

void ApplicationIdentityTest::desktopFileNameIsTheInstalledEntry()
{
    const QString name = QGuiApplication::desktopFileName();
    QCOMPARE(name + QStringLiteral(".desktop"), QFileInfo(DesktopEntryPath).fileName());
    // A reverse-DNS id: three parts at least, none empty, none starting with a digit.
    const QStringList parts = name.split(QLatin1Char('.'));
    QVERIFY2(parts.size() >= 3, qPrintable(name));
    for (const QString& part : parts) {
        QVERIFY2(!part.isEmpty() && !part.front().isDigit(), qPrintable(name));
    }
}

void ApplicationIdentityTest::desktopEntryNamesTheProgramAsItAnnouncesItself_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("announced");

    QTest::newRow("Name") << "Name" << platform::fromUtf8(platform::ApplicationTitle);
    // The X11 window class Qt sets is the application name; desktops match it to the entry.
    QTest::newRow("StartupWMClass") << "StartupWMClass" << QCoreApplication::applicationName();
    QTest::newRow("Icon") << "Icon" << QGuiApplication::desktopFileName();
}

void ApplicationIdentityTest::desktopEntryNamesTheProgramAsItAnnouncesItself()
{
    QFETCH(QString, key);
    QFETCH(QString, announced);

    const QHash<QString, QString> keys = desktopEntryKeys();
    QVERIFY2(keys.contains(key), qPrintable(key));
    QCOMPARE(keys.value(key), announced);
}

QTEST_MAIN(ApplicationIdentityTest)
#include "tst_applicationidentity.moc"
