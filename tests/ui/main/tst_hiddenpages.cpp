/*
 * Checks, for each of five window states, that only the pages meant to be in front are shown, that
 * Tab and Shift+Tab never land in a hidden page, and that grabbing the window paints the front
 * page but none of the hidden ones. The three tests share one table built by states(). enter()
 * reads the current row, fills the boxes, draws the offer and, for result states, calls
 * cmdProceed_Click, then returns the widgets the row lists as hidden. The fixture gives each row a
 * fresh window.
 */
#include "tests/support/MainWindowFixture.h"
#include "tests/support/PaintCounter.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <memory>
#include <vector>

namespace {

// Window states the tests set up; each Result state starts from the matching entry mode.
enum class State {
    FullNameCoBrand,
    FullNameFullyBranded,
    NickName,
    ResultFullName,
    ResultNickName
};

// Processes pending events first so that shows, hides and layout have taken effect, then renders
// the window into an RGB32 image.
QImage picture(QWidget* window)
{
    QApplication::processEvents();
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestHiddenPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // All three tests use the same rows.
    void onlyThePagesInFrontAreShown_data() { states(); }
    void onlyThePagesInFrontAreShown();
    void tabNeverReachesAHiddenControl_data() { states(); }
    void tabNeverReachesAHiddenControl();
    void aHiddenPageIsNotDrawn_data() { states(); }
    void aHiddenPageIsNotDrawn();

private:
    // Fills the shared columns: the state, the pages that must be hidden and the ones that must be
    // shown.
    static void states();
    // Brings the window into the state and returns its hidden pages.
    QList<QWidget*> enter();
    testsupport::MainWindowFixture fixture_;
};

void TestHiddenPages::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // A steady text cursor, drawn alike in every picture.
    QApplication::setCursorFlashTime(0);
}

void TestHiddenPages::init()
{
    QVERIFY(fixture_.start());
}

void TestHiddenPages::cleanup()
{
    fixture_.stop();
}

QList<QWidget*> TestHiddenPages::enter()
{
    // QFETCH works here because enter is only called from within the data-driven tests, so it
    // reads their current row.
    QFETCH(State, state);
    QFETCH(QStringList, hidden);
    frmMain* window = fixture_.window();
    const bool nickName = state == State::NickName || state == State::ResultNickName;
    if (nickName) {
        // Set directly rather than through keys, since only the resulting state matters here.
        fixture_.control<QComboBox>("cboName")->setCurrentIndex(1);
        fixture_.control<QLineEdit>("txtNickName")->setText(QStringLiteral("Quorelian"));
    } else {
        fixture_.control<QLineEdit>("txtNameFirst")->setText(QStringLiteral("Mina"));
        fixture_.control<QLineEdit>("txtNameLast")->setText(QStringLiteral("Odevaru"));
    }
    // 0.0 draws the co-branding offer, 0.2 the fully branded one.
    fixture_.recorders().random.fractions = {state == State::FullNameFullyBranded ? 0.2F : 0.0F};
    window->CoBrand_Randomize();
    if (state == State::ResultFullName || state == State::ResultNickName) {
        // Called directly to reach the result page for either mode.
        window->cmdProceed_Click();
    }
    QList<QWidget*> pages;
    for (const QString& name : hidden) {
        pages.append(fixture_.control(qPrintable(name)));
    }
    return pages;
}

void TestHiddenPages::states()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("entry, full name, co-branding offer in front")
        << State::FullNameCoBrand << QStringList{"fraResult", "fraNickName", "lblFullBrand"}
        << QStringList{"fraMain", "fraFullName", "lblCobrand"};
    QTest::newRow("entry, full name, fully branded offer in front")
        << State::FullNameFullyBranded << QStringList{"fraResult", "fraNickName", "lblCobrand"}
        << QStringList{"fraMain", "fraFullName", "lblFullBrand"};
    QTest::newRow("entry, nickname")
        << State::NickName << QStringList{"fraResult", "fraFullName", "lblFullBrand"}
        << QStringList{"fraMain", "fraNickName", "lblCobrand"};
    QTest::newRow("result of a full name")
        << State::ResultFullName << QStringList{"fraMain", "lblFullBrand"}
        << QStringList{"fraResult", "lblCobrand"};
    QTest::newRow("result of a nickname")
        << State::ResultNickName << QStringList{"fraMain", "lblFullBrand"}
        << QStringList{"fraResult", "lblCobrand"};
}

void TestHiddenPages::onlyThePagesInFrontAreShown()
{
    QFETCH(QStringList, shown);
    const QList<QWidget*> hidden = enter();
    for (QWidget* page : hidden) {
        QVERIFY2(page->isHidden(), qPrintable(page->objectName()));
    }
    for (const QString& name : shown) {
        QVERIFY2(fixture_.control(qPrintable(name))->isVisible(), qPrintable(name));
    }
}

void TestHiddenPages::tabNeverReachesAHiddenControl()
{
    const QList<QWidget*> hidden = enter();
    frmMain* window = fixture_.window();
    QApplication::processEvents();
    // Twice round the chain, forwards and backwards.
    const auto chainLength = window->findChildren<QWidget*>().size();
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        for (qsizetype step = 0; step < 2 * chainLength; ++step) {
            QWidget* focused = QApplication::focusWidget();
            // Losing focus altogether also fails the check.
            QVERIFY(focused != nullptr);
            QTest::keyClick(focused, key);
            focused = QApplication::focusWidget();
            QVERIFY(focused != nullptr);
            QVERIFY2(focused->isVisible(), qPrintable(focused->objectName()));
            for (QWidget* page : hidden) {
                QVERIFY2(!page->isAncestorOf(focused) && page != focused,
                         qPrintable(focused->objectName()));
            }
        }
    }
}

void TestHiddenPages::aHiddenPageIsNotDrawn()
{
    const QList<QWidget*> hidden = enter();
    // Every state hides at least one page, so a test with nothing to count cannot pass silently.
    QVERIFY(!hidden.isEmpty());
    QApplication::processEvents();
    // One counter per hidden page, made before the grab so that any paint during it is counted.
    std::vector<std::unique_ptr<testsupport::PaintCounter>> counters;
    for (QWidget* page : hidden) {
        counters.push_back(std::make_unique<testsupport::PaintCounter>(page));
    }
    // The page in front is drawn all the same.
    const testsupport::PaintCounter front(
        fixture_.control(hidden.contains(fixture_.control("fraMain")) ? "fraResult" : "fraMain"));
    // The grab is what paints the window; its image is not needed.
    static_cast<void>(picture(fixture_.window()));
    // Proves the grab painted at all, so zero counts on the hidden pages mean something.
    QVERIFY(front.count() > 0);
    for (std::size_t i = 0; i < counters.size(); ++i) {
        QVERIFY2(counters[i]->count() == 0,
                 qPrintable(hidden[static_cast<qsizetype>(i)]->objectName() +
                            QStringLiteral(" was drawn")));
    }
}

QTEST_MAIN(TestHiddenPages)
#include "tst_hiddenpages.moc"
