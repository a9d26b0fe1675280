#include "platform/session/GraphicalDisplay.h"

#include <QStringList>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

class TestGraphicalDisplay : public QObject
{
    Q_OBJECT

private slots:
    void lacksGraphicalDisplay_data();
    void lacksGraphicalDisplay();
    void messageIsOneSentenceNamingTheWayOut();
    void defaultPlatformOfItsOwn_data();
    void defaultPlatformOfItsOwn();
};

void TestGraphicalDisplay::lacksGraphicalDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("qpaPlatform");
    QTest::addColumn<QString>("x11Display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<bool>("lacking");

    const QStringList none;
    QTest::newRow("nothing set") << none << ""
                                 << ""
                                 << "" << true;
    QTest::newRow("an X display") << none << ""
                                  << ":0"
                                  << "" << false;
    QTest::newRow("a Wayland display") << none << ""
                                       << ""
                                       << "wayland-0" << false;
    QTest::newRow("xcb asked for, no display") << none << "xcb"
                                               << ""
                                               << "" << true;
    QTest::newRow("xcb with options, no display") << none << "xcb:nograb"
                                                  << ""
                                                  << "" << true;
    QTest::newRow("wayland, then xcb, no display") << none << "wayland;xcb"
                                                   << ""
                                                   << "" << true;
    QTest::newRow("wayland-egl, no display") << none << "wayland-egl"
                                             << ""
                                             << "" << true;
    QTest::newRow("offscreen needs none") << none << "offscreen"
                                          << ""
                                          << "" << false;
    QTest::newRow("xcb, else offscreen") << none << "xcb;offscreen"
                                         << ""
                                         << "" << false;
    QTest::newRow("vnc needs none") << none << "vnc:size=800x600"
                                    << ""
                                    << "" << false;
    QTest::newRow("-platform offscreen overrides xcb")
        << QStringList{"-platform", "offscreen"} << "xcb"
        << ""
        << "" << false;
    QTest::newRow("--platform xcb overrides offscreen")
        << QStringList{"--platform", "xcb"} << "offscreen"
        << ""
        << "" << true;
    QTest::newRow("-display names one") << QStringList{"-display", ":1"} << ""
                                        << ""
                                        << "" << false;
    QTest::newRow("-display without a value") << QStringList{"-display"} << ""
                                              << ""
                                              << "" << true;
    QTest::newRow("-platform without a value") << QStringList{"-platform"} << "offscreen"
                                               << ""
                                               << "" << false;
    QTest::newRow("other arguments change nothing") << QStringList{"offscreen", "-reverse"} << ""
                                                    << ""
                                                    << "" << true;
}

void TestGraphicalDisplay::lacksGraphicalDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, qpaPlatform);
    QFETCH(QString, x11Display);
    QFETCH(QString, waylandDisplay);
    QFETCH(bool, lacking);

    std::vector<std::string> storage;
    for (const QString& argument : arguments) {
        storage.push_back(argument.toStdString());
    }
    const std::string platform = qpaPlatform.toStdString();
    const std::string x11 = x11Display.toStdString();
    const std::string wayland = waylandDisplay.toStdString();

    platform::DisplaySettings settings;
    settings.arguments.assign(storage.begin(), storage.end());
    settings.qpaPlatform = platform;
    settings.x11Display = x11;
    settings.waylandDisplay = wayland;
    QCOMPARE(platform::lacksGraphicalDisplay(settings), lacking);
}

void TestGraphicalDisplay::messageIsOneSentenceNamingTheWayOut()
{
    const std::string message = platform::noGraphicalDisplayMessage("/opt/bin/program");
    QVERIFY(message.starts_with("/opt/bin/program: no graphical display was found"));
    QVERIFY(message.ends_with("xvfb-run -a /opt/bin/program\n"));
    QCOMPARE(std::count(message.begin(), message.end(), '\n'), 1);
}

// Where the toolkit's default platform draws by itself (Windows, macOS), only X11 or Wayland asked
// for by name needs a display.
void TestGraphicalDisplay::defaultPlatformOfItsOwn_data()
{
    QTest::addColumn<QString>("qpaPlatform");
    QTest::addColumn<bool>("lacking");

    QTest::newRow("default platform") << "" << false;
    QTest::newRow("xcb asked for") << "xcb" << true;
    QTest::newRow("wayland, else the default") << "wayland;" << false;
}

void TestGraphicalDisplay::defaultPlatformOfItsOwn()
{
    QFETCH(QString, qpaPlatform);
    QFETCH(bool, lacking);

    const std::string platform = qpaPlatform.toStdString();
    platform::DisplaySettings settings;
    settings.qpaPlatform = platform;
    settings.defaultPlatformNeedsDisplay = false;
    QCOMPARE(platform::lacksGraphicalDisplay(settings), lacking);
}

QTEST_APPLESS_MAIN(TestGraphicalDisplay)
#include "tst_graphicaldisplay.moc"
