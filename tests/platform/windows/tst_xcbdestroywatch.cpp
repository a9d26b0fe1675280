/*
 * Checks that a destroy watch runs its callback only when a watched widget's native window is
 * destroyed by another client. The callback must run only once, and only later from the event loop
 * rather than inside the event filter. Rows pick which window the fake destroy notice names and
 * how often it is delivered. The test then checks that window errors about the lost window are
 * swallowed only when the callback ran, while errors about any other id pass through.
 */
#include "platform/windows/XcbDestroyWatch.h"

#include <QTest>
#include <QWidget>
#include <memory>
#include <xcb/xproto.h>

namespace {

enum class Destroyed { WatchedWindow, UnwatchedWindow, WindowTheProgramDeleted };

// Hands the event to the watch as the xcb platform would; true means the watch swallowed it, and
// the result value it writes is not read.
bool filter(platform::XcbDestroyWatch& watch, void* event)
{
    qintptr result = 0;
    return watch.nativeEventFilter(QByteArrayLiteral("xcb_generic_event_t"), event, &result);
}

} // namespace

Q_DECLARE_METATYPE(Destroyed)

class TestXcbDestroyWatch : public QObject
{
    Q_OBJECT

private slots:
    void runsOnlyForAWindowLostToAnotherProgram_data();
    void runsOnlyForAWindowLostToAnotherProgram();
};

void TestXcbDestroyWatch::runsOnlyForAWindowLostToAnotherProgram_data()
{
    QTest::addColumn<Destroyed>("destroyed");
    QTest::addColumn<int>("reports");
    QTest::addColumn<int>("runs");

    QTest::newRow("the watched window") << Destroyed::WatchedWindow << 1 << 1;
    QTest::newRow("the watched window, reported twice") << Destroyed::WatchedWindow << 2 << 1;
    QTest::newRow("a window nobody watches") << Destroyed::UnwatchedWindow << 1 << 0;
    QTest::newRow("a watched window the program deleted")
        << Destroyed::WindowTheProgramDeleted << 1 << 0;
}

void TestXcbDestroyWatch::runsOnlyForAWindowLostToAnotherProgram()
{
    QFETCH(Destroyed, destroyed);
    QFETCH(int, reports);
    QFETCH(int, runs);

    platform::XcbDestroyWatch watch;
    // Held by pointer so a row can delete the widget before the notice arrives.
    auto watched = std::make_unique<QWidget>();
    QWidget unwatched;
    watched->show();
    unwatched.show();
    int ran = 0;
    watch.watch(watched.get(), [&ran] { ++ran; });

    xcb_destroy_notify_event_t event{};
    event.response_type = XCB_DESTROY_NOTIFY | 0x80; // as sent by another client
    event.window = static_cast<xcb_window_t>(
        destroyed == Destroyed::UnwatchedWindow ? unwatched.winId() : watched->winId());
    if (destroyed == Destroyed::WindowTheProgramDeleted) {
        // The widget is gone before the notice is filtered, as when the program itself deleted it,
        // so nothing may run.
        watched.reset();
    }
    for (int report = 0; report < reports; ++report) {
        // The toolkit still sees the event.
        QVERIFY(!filter(watch, &event));
    }
    // Not from inside the toolkit's event handling, but from the event loop.
    QCOMPARE(ran, 0);
    QCoreApplication::processEvents();
    QCOMPARE(ran, runs);

    // The toolkit's failing requests for a window lost to another program are kept quiet; any
    // other failure is the toolkit's to report.
    xcb_generic_error_t error{};
    error.error_code = XCB_WINDOW;
    error.resource_id = event.window;
    // Swallowed exactly when the callback ran, that is only in the rows naming the watched window
    // while it still existed.
    QCOMPARE(filter(watch, &error), runs > 0);
    error.resource_id = event.window + 1;
    QVERIFY(!filter(watch, &error));
}

QTEST_MAIN(TestXcbDestroyWatch)
#include "tst_xcbdestroywatch.moc"
