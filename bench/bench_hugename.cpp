// What a 1,000,000-character name costs while it sits in its box: the processor time the idle
// main window takes with the text in the focused box (the text cursor blinking), and the time
// from a click of "&Get My Viziv Ezezu Ruvera Dezaze" until the result page has been drawn.
//
// Runs on any Qt platform (QT_QPA_PLATFORM=offscreen needs no display; under Xvfb the drawing
// also goes to the X server).
#include "tests/support/Controls.h"
#include "tests/support/PaintCounter.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr qsizetype HugeLength = 1'000'000;
constexpr int IdleMilliseconds = 3000;

QString hugeName()
{
    // Vowels and consonants alike, so the number is worked out over the whole text.
    QString name;
    name.reserve(HugeLength);
    const QString pattern = QStringLiteral("Quorelian Odevaru ");
    while (name.size() < HugeLength) {
        name.append(pattern.left(HugeLength - name.size()));
    }
    return name;
}

// Everything the window has to do now, done: layouts, repaints, the flush to the screen.
void settle()
{
    for (int round = 0; round < 3; ++round) {
        QApplication::processEvents(QEventLoop::AllEvents);
        QApplication::sendPostedEvents();
    }
    QTest::qWait(20);
}

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

enum class Box { NickName, FirstAndLastName };

// Shows the window with the name in the boxes of the chosen mode and the focus in the box that
// holds it, as after a paste; drawn and idle, or with nothing done yet but the paste itself.
void fill(frmMain& window, Box box, const QString& name, bool settled = true)
{
    window.cmdBack_Click();
    if (box == Box::NickName) {
        testsupport::controlOf<QComboBox>(window, "cboName")->setCurrentIndex(1);
        auto* nickName = testsupport::controlOf<QLineEdit>(window, "txtNickName");
        nickName->setText(name);
        nickName->setFocus();
    } else {
        auto* first = testsupport::controlOf<QLineEdit>(window, "txtNameFirst");
        first->setText(name);
        testsupport::controlOf<QLineEdit>(window, "txtNameLast")->setText(name);
        first->setFocus();
    }
    if (settled) {
        settle();
    }
}

frmMain& shownWindow()
{
    static frmMain* window = [] {
        auto* created = new frmMain;
        created->show();
        static_cast<void>(QTest::qWaitForWindowActive(created));
        return created;
    }();
    return *window;
}

void runEventLoop(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Share of one core the idle window takes over a few seconds, the cursor blinking in the box:
// straight after the text came into the box (argument 0), or once the window has sat for the
// given milliseconds.
void idle(benchmark::State& state, Box box, const QString& name)
{
    frmMain& window = shownWindow();
    fill(window, box, name);
    runEventLoop(static_cast<int>(state.range(0)));
    double share = 0;
    for (auto _ : state) {
        const double before = processorSeconds();
        QElapsedTimer clock;
        clock.start();
        runEventLoop(IdleMilliseconds);
        share = (processorSeconds() - before) / (static_cast<double>(clock.nsecsElapsed()) / 1e9);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["core_percent"] = 100 * share;
}

void BM_Idle_ShortNickName(benchmark::State& state)
{
    idle(state, Box::NickName, QStringLiteral("Quorelian"));
}

void BM_Idle_HugeNickName(benchmark::State& state)
{
    idle(state, Box::NickName, hugeName());
}

void BM_Idle_HugeFirstAndLastName(benchmark::State& state)
{
    idle(state, Box::FirstAndLastName, hugeName());
}

enum class Timed { Click, Release, AccessKey };

// From the click until the result page is drawn; or only from the button's release, the press
// before it (the focus leaving the box, the button drawn down) left out. The name has sat in its
// box for the benchmark's argument in milliseconds before the click (a few runs only: each waits
// that long); -1 clicks before the box has even been drawn with it, the program not yet idle.
void proceed(benchmark::State& state, Box box, const QString& name, Timed timed = Timed::Click)
{
    frmMain& window = shownWindow();
    auto* button = testsupport::controlOf<QPushButton>(window, "cmdProceed");
    auto* resultPage = testsupport::controlOf<QWidget>(window, "fraResult");
    const testsupport::PaintCounter painted(testsupport::controlOf<QWidget>(window, "lblResult_2"));
    for (auto _ : state) {
        state.PauseTiming();
        fill(window, box, name, state.range(0) >= 0);
        if (state.range(0) > 0) {
            runEventLoop(static_cast<int>(state.range(0)));
        }
        const int paintsBefore = painted.count();
        if (timed == Timed::Release) {
            QTest::mousePress(button, Qt::LeftButton);
            settle();
            state.ResumeTiming();
            QTest::mouseRelease(button, Qt::LeftButton);
        } else if (timed == Timed::AccessKey) {
            state.ResumeTiming();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
        } else {
            state.ResumeTiming();
            QTest::mouseClick(button, Qt::LeftButton);
        }
        while (painted.count() == paintsBefore) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        QApplication::processEvents();
        state.PauseTiming();
        if (!resultPage->isVisible()) {
            state.SkipWithError("the result page was not shown");
        }
        state.ResumeTiming();
    }
}

void BM_Proceed_ShortNickName(benchmark::State& state)
{
    proceed(state, Box::NickName, QStringLiteral("Quorelian"));
}

void BM_Proceed_HugeNickName(benchmark::State& state)
{
    proceed(state, Box::NickName, hugeName());
}

void BM_Proceed_HugeFirstAndLastName(benchmark::State& state)
{
    proceed(state, Box::FirstAndLastName, hugeName());
}

// Alt+G from the box: the button is pressed visibly and clicked a moment later.
void BM_AccessKey_HugeNickName(benchmark::State& state)
{
    proceed(state, Box::NickName, hugeName(), Timed::AccessKey);
}

void BM_Release_HugeNickName(benchmark::State& state)
{
    proceed(state, Box::NickName, hugeName(), Timed::Release);
}

} // namespace

BENCHMARK(BM_Idle_ShortNickName)
    ->Arg(0)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Idle_HugeNickName)
    ->Arg(0)
    ->Arg(2000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Idle_HugeFirstAndLastName)
    ->Arg(0)
    ->Arg(2000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Proceed_ShortNickName)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Proceed_HugeNickName)->Arg(-1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Proceed_HugeNickName)
    ->Arg(1500)
    ->Iterations(10)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Proceed_HugeFirstAndLastName)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Proceed_HugeFirstAndLastName)
    ->Arg(1500)
    ->Iterations(10)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccessKey_HugeNickName)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccessKey_HugeNickName)->Arg(1500)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Release_HugeNickName)->Arg(0)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
