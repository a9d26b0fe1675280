/*
 * Checks, through table-driven QtTest rows, how a start is judged for a graphical display: whether
 * lacksGraphicalDisplay finds none from the command-line arguments, the requested platform and the
 * X11 and Wayland display values, which X display x11DisplayName picks, and the exact wording of
 * the two failure messages. Each data function lists named rows of inputs and the expected answer.
 * Its test fetches the row, turns the Qt strings into std::string texts kept in a SettingsTexts,
 * and builds DisplaySettings from them only for the length of one call.
 */
#include "platform/session/GraphicalDisplay.h"

#include <QStringList>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

// QtTest runs each test slot once per row added by the matching _data slot.
class TestGraphicalDisplay : public QObject
{
    Q_OBJECT

private slots:
    void lacksGraphicalDisplay_data();
    void lacksGraphicalDisplay();
    void messageIsOneSentenceNamingTheWayOut();
    void defaultPlatformOfItsOwn_data();
    void defaultPlatformOfItsOwn();
    void x11DisplayName_data();
    void x11DisplayName();
    void unreachableDisplayMessage_data();
    void unreachableDisplayMessage();
};

namespace {

// The settings refer to the texts, which must outlive them.
struct SettingsTexts
{
    // One string per command-line word, kept in the order given; empty strings stand for values
    // that are not set.
    std::vector<std::string> arguments;
    std::string qpaPlatform, x11Display, waylandDisplay;

    // Fields not set here keep DisplaySettings' own defaults, so defaultPlatformNeedsDisplay stays
    // as declared; only defaultPlatformOfItsOwn sets it by hand.
    platform::DisplaySettings settings() const
    {
        platform::DisplaySettings result;
        result.arguments.assign(arguments.begin(), arguments.end());
        result.qpaPlatform = qpaPlatform;
        result.x11Display = x11Display;
        result.waylandDisplay = waylandDisplay;
        return result;
    }
};

// Converts with toStdString, so an empty QString becomes an empty std::string, which the rows use
// for a value that is not set.
SettingsTexts settingsTexts(const QStringList& arguments, const QString& qpaPlatform,
                            const QString& x11Display, const QString& waylandDisplay)
{
    SettingsTexts texts;
    for (const QString& argument : arguments) {
        texts.arguments.push_back(argument.toStdString());
    }
    texts.qpaPlatform = qpaPlatform.toStdString();
    texts.x11Display = x11Display.toStdString();
    texts.waylandDisplay = waylandDisplay.toStdString();
    return texts;
}

} // namespace

// Rows cover the rules the check must keep: with no display named, X11 (xcb) and Wayland requests
// lack one, platforms such as offscreen or vnc need none, any entry after ';' that needs no
// display is enough, and -platform or --platform overrides the qpaPlatform setting.
void TestGraphicalDisplay::lacksGraphicalDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("qpaPlatform");
    QTest::addColumn<QString>("x11Display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<bool>("lacking");

    const QStringList none;
    // Everything empty: the default platform is taken to need a display here, and nothing names
    // one.
    QTest::newRow("nothing set") << none << ""
                                 << ""
                                 << "" << true;
    QTest::newRow("an X display") << none << ""
                                  << ":0"
                                  << "" << false;
    // Whether it answers is left to the toolkit's own connection.
    QTest::newRow("an X display that cannot be reached") << none << ""
                                                         << "unreachable.invalid:99"
                                                         << "" << false;
    QTest::newRow("a Wayland display") << none << ""
                                       << ""
                                       << "wayland-0" << false;
    QTest::newRow("xcb asked for, no display") << none << "xcb"
                                               << ""
                                               << "" << true;
    // Options after ':' do not change which platform is asked for.
    QTest::newRow("xcb with options, no display") << none << "xcb:nograb"
                                                  << ""
                                                  << "" << true;
    // Every listed platform needs a display, so none of them can start.
    QTest::newRow("wayland, then xcb, no display") << none << "wayland;xcb"
                                                   << ""
                                                   << "" << true;
    QTest::newRow("wayland-egl, no display") << none << "wayland-egl"
                                             << ""
                                             << "" << true;
    QTest::newRow("offscreen needs none") << none << "offscreen"
                                          << ""
                                          << "" << false;
    // offscreen as the fallback can start without a display, so none is lacking.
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
    // The argument wins over the setting in both directions.
    QTest::newRow("--platform xcb overrides offscreen")
        << QStringList{"--platform", "xcb"} << "offscreen"
        << ""
        << "" << true;
    QTest::newRow("-display names one") << QStringList{"-display", ":1"} << ""
                                        << ""
                                        << "" << false;
    // A trailing -display with nothing after it names no display.
    QTest::newRow("-display without a value") << QStringList{"-display"} << ""
                                              << ""
                                              << "" << true;
    // A trailing -platform with no value is ignored, so the offscreen setting still holds.
    QTest::newRow("-platform without a value") << QStringList{"-platform"} << "offscreen"
                                               << ""
                                               << "" << false;
    // A bare word such as offscreen, not after -platform, is not read as a platform.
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

    const SettingsTexts texts = settingsTexts(arguments, qpaPlatform, x11Display, waylandDisplay);
    QCOMPARE(platform::lacksGraphicalDisplay(texts.settings()), lacking);
}

// The message starts with the program path, ends with an xvfb-run command line that runs the same
// path, and holds exactly one newline, the final one.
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
    // The empty entry after ';' stands for the default platform, which here needs no display, so
    // the start can fall back to it.
    QTest::newRow("wayland, else the default") << "wayland;" << false;
}

void TestGraphicalDisplay::defaultPlatformOfItsOwn()
{
    QFETCH(QString, qpaPlatform);
    QFETCH(bool, lacking);

    const std::string platform = qpaPlatform.toStdString();
    platform::DisplaySettings settings;
    settings.qpaPlatform = platform;
    // Only this test clears the flag; every other row keeps the settings default.
    settings.defaultPlatformNeedsDisplay = false;
    QCOMPARE(platform::lacksGraphicalDisplay(settings), lacking);
}

// A -display or --display argument overrides the x11Display value, the last one given counts, and
// a trailing option with no value is skipped.
void TestGraphicalDisplay::x11DisplayName_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("x11Display");
    QTest::addColumn<QString>("named");

    QTest::newRow("DISPLAY") << QStringList() << ":5"
                             << ":5";
    QTest::newRow("a remote display") << QStringList() << "far.invalid:10.0"
                                      << "far.invalid:10.0";
    QTest::newRow("-display overrides DISPLAY") << QStringList{"-display", ":7"} << ":5"
                                                << ":7";
    QTest::newRow("--display, the last one counts")
        << QStringList{"--display", ":7", "-display", ":8"} << ":5"
        << ":8";
    QTest::newRow("-display without a value") << QStringList{"-display"} << ":5"
                                              << ":5";
    QTest::newRow("nothing named") << QStringList{"-reverse"} << ""
                                   << "";
}

void TestGraphicalDisplay::x11DisplayName()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, x11Display);
    QFETCH(QString, named);

    const SettingsTexts texts = settingsTexts(arguments, QString(), x11Display, QString());
    // The returned name is copied into a std::string before comparing; an empty result must match
    // the empty expected name.
    QCOMPARE(QString::fromStdString(std::string(platform::x11DisplayName(texts.settings()))),
             named);
}

void TestGraphicalDisplay::unreachableDisplayMessage_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("expected");

    // Both rows share this tail naming the way out; only the opening clause depends on whether a
    // display was named.
    const QString wayOut = QStringLiteral(", so start it from a desktop session, or on a virtual "
                                          "display with: xvfb-run -a /opt/bin/program\n");
    QTest::newRow("a display named") << ":99"
                                     << "/opt/bin/program: the graphical display :99 could not "
                                        "be opened" +
                                            wayOut;
    // An empty display name is reported as DISPLAY not being set, not as an empty name.
    QTest::newRow("none named") << ""
                                << "/opt/bin/program: the X display could not be opened (DISPLAY "
                                   "is not set)" +
                                       wayOut;
}

void TestGraphicalDisplay::unreachableDisplayMessage()
{
    QFETCH(QString, display);
    QFETCH(QString, expected);

    const std::string message =
        platform::unreachableDisplayMessage("/opt/bin/program", display.toStdString());
    QCOMPARE(QString::fromStdString(message), expected);
    // Like the other message, exactly one newline, at the end.
    QCOMPARE(std::count(message.begin(), message.end(), '\n'), 1);
}

QTEST_APPLESS_MAIN(TestGraphicalDisplay)
#include "tst_graphicaldisplay.moc"
