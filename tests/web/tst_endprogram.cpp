/*
 * Tests of modHelp::EndProgram: it must close every open window and then end the process exactly
 * once with status 0, even when there are no windows, when a close handler calls it again, or when
 * a window refuses to close. JournalWindow writes each close handler run into a journal shared
 * with the test, marking whether the exit was already recorded at that moment. Windows are created
 * by openWindow and owned by the windows_ vector; cleanup destroys them before the recorders,
 * because every window holds a reference to the exit recorder.
 */
#include "tests/support/Recorders.h"
#include "web/modHelp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A window that notes each close handler run, whether the process had already ended at that
// moment, and may run an action of its own inside the handler.
class JournalWindow final : public QWidget
{
public:
    // Keeps references to the journal and the exit recorder; both must outlive the window.
    JournalWindow(QString name, QStringList& journal, testsupport::RecordingProcessExit& exit)
        : name_(std::move(name)), journal_(journal), exit_(exit)
    {
        setWindowTitle(name_);
    }

    // An optional action run inside the close handler, before the event is accepted.
    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // The entry ends in " after the end" when the exit was already recorded, which lets the
        // tests spot handlers that ran too late.
        journal_.append(name_ + (exit_.hasExited() ? QStringLiteral(" after the end")
                                                   : QStringLiteral(" closed")));
        if (onClose) {
            onClose();
        }
        // Accepting lets the window actually close.
        event->accept();
    }

private:
    QString name_;
    QStringList& journal_;
    testsupport::RecordingProcessExit& exit_;
};

} // namespace

class TestEndProgram : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void withNoWindowEndsAtOnce();
    void closesEveryWindowThenEndsOnce();
    void enteredAgainFromACloseHandlerEndsOnce_data();
    void enteredAgainFromACloseHandlerEndsOnce();
    void windowThatRefusesToCloseStillEnds();

private:
    JournalWindow* openWindow(const QString& name);

    std::unique_ptr<testsupport::ScopedRecorders> recorders_;
    std::vector<std::unique_ptr<JournalWindow>> windows_;
    QStringList journal_;
};

void TestEndProgram::init()
{
    // A fresh set of recorders for every test, so no exit recorded earlier carries over.
    recorders_ = std::make_unique<testsupport::ScopedRecorders>();
    journal_.clear();
}

void TestEndProgram::cleanup()
{
    // Windows first: they refer to recorders_->processExit, which must still exist while they are
    // destroyed.
    windows_.clear();
    recorders_.reset();
}

JournalWindow* TestEndProgram::openWindow(const QString& name)
{
    // Parentless top-level windows, so EndProgram has to find and close each of them itself.
    windows_.push_back(std::make_unique<JournalWindow>(name, journal_, recorders_->processExit));
    windows_.back()->show();
    return windows_.back().get();
}

void TestEndProgram::withNoWindowEndsAtOnce()
{
    modHelp::EndProgram();
    QCOMPARE(recorders_->processExit.statuses, QList<int>{0});
}

void TestEndProgram::closesEveryWindowThenEndsOnce()
{
    JournalWindow* first = openWindow(QStringLiteral("first"));
    JournalWindow* second = openWindow(QStringLiteral("second"));
    // A window closed earlier is gone: its handler must not run again.
    JournalWindow* closedEarlier = openWindow(QStringLiteral("closed earlier"));
    closedEarlier->close();
    // Clears the journal so it holds only the closes caused by EndProgram.
    journal_.clear();

    modHelp::EndProgram();

    QCOMPARE(recorders_->processExit.statuses, QList<int>{0});
    // Sorted because the order in which windows close is not fixed.
    journal_.sort();
    QCOMPARE(journal_,
             (QStringList{QStringLiteral("first closed"), QStringLiteral("second closed")}));
    QVERIFY(!first->isVisible());
    QVERIFY(!second->isVisible());
}

void TestEndProgram::enteredAgainFromACloseHandlerEndsOnce_data()
{
    QTest::addColumn<bool>("outerCallFromAButton");

    // The exit screen's "E&xit" calls it, and so does its close handler when the window goes.
    QTest::newRow("close handler only") << false;
    QTest::newRow("button, then close handler") << true;
}

void TestEndProgram::enteredAgainFromACloseHandlerEndsOnce()
{
    QFETCH(bool, outerCallFromAButton);

    JournalWindow* exitScreen = openWindow(QStringLiteral("exit screen"));
    openWindow(QStringLiteral("other"));
    int handlerCalls = 0;
    // The handler calls EndProgram again from inside a close that EndProgram itself may have
    // started.
    exitScreen->onClose = [&handlerCalls] {
        ++handlerCalls;
        modHelp::EndProgram();
    };

    if (outerCallFromAButton) {
        modHelp::EndProgram();
    } else {
        exitScreen->close();
    }

    // The handler ran once and the process ended once, even though EndProgram was entered twice.
    QCOMPARE(handlerCalls, 1);
    QCOMPARE(recorders_->processExit.statuses, QList<int>{0});
    // Every handler ran before the end, none after it.
    QCOMPARE(journal_.filter(QStringLiteral("after the end")), QStringList());
    QVERIFY(journal_.contains(QStringLiteral("other closed")));
    for (const auto& window : windows_) {
        QVERIFY2(!window->isVisible(), qPrintable(window->windowTitle()));
    }
}

void TestEndProgram::windowThatRefusesToCloseStillEnds()
{
    class Stubborn final : public QWidget
    {
    protected:
        // Ignores every close, so the window stays open.
        void closeEvent(QCloseEvent* event) override { event->ignore(); }
    };
    Stubborn stubborn;
    stubborn.show();

    modHelp::EndProgram();

    // The refusal does not stop the end: the exit is still recorded with status 0.
    QCOMPARE(recorders_->processExit.statuses, QList<int>{0});
}

QTEST_MAIN(TestEndProgram)
#include "tst_endprogram.moc"
