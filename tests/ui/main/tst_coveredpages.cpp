/*
 * Checks, for five window states, that pages lying behind others in the main window neither show
 * through nor get painted. Both tests share one data table; each row names a state and the widgets
 * it expects covered. enter() reads the current row, fills the entry fields and brings one offer
 * label to the front. For the result states it also presses proceed. It returns the covered
 * widgets, or an empty list if any is not covered. One test compares a grab of the window with a
 * grab taken after hiding those widgets; the other counts their paint events during a grab.
 */
#include "platform/controls/Stacking.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/PaintCounter.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <memory>
#include <vector>

namespace {

// The states a data row can ask for: entry by full name with either offer label in front, entry by
// nickname, and the result page reached from either.
enum class State {
    FullNameCoBrand,
    FullNameFullyBranded,
    NickName,
    ResultFullName,
    ResultNickName
};

// Events are processed first so pending layout and paint work is done before the grab; RGB32 drops
// alpha so the pixels compare plainly.
QImage picture(QWidget* window)
{
    QApplication::processEvents();
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Empty when the pictures are alike, else the first pixel that differs.
QString firstDifference(const QImage& seen, const QImage& expected)
{
    // Sizes are compared first, since pixel() beyond the smaller image would be out of range. The
    // scan goes row by row, so the reported pixel is the topmost, then leftmost, difference.
    if (seen.size() != expected.size()) {
        return QStringLiteral("sizes differ");
    }
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            if (seen.pixel(x, y) != expected.pixel(x, y)) {
                return QStringLiteral("pixel %1,%2 is %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(seen.pixel(x, y)).name(), QColor(expected.pixel(x, y)).name());
            }
        }
    }
    return {};
}

} // namespace

class TestCoveredPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nothingOfACoveredPageIsSeen_data() { states(); }
    void nothingOfACoveredPageIsSeen();
    void aCoveredPageIsNotDrawn_data() { states(); }
    void aCoveredPageIsNotDrawn();

private:
    static void states();
    // Brings the window into the state and returns its covered pages.
    QList<QWidget*> enter();
    testsupport::MainWindowFixture fixture_;
};

void TestCoveredPages::initTestCase()
{
    // Qt's test mode keeps standard paths apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // A steady text cursor, drawn alike in every picture.
    QApplication::setCursorFlashTime(0);
}

void TestCoveredPages::init()
{
    QVERIFY(fixture_.start());
}

void TestCoveredPages::cleanup()
{
    fixture_.stop();
}

QList<QWidget*> TestCoveredPages::enter()
{
    // Reads the current data row, so enter() works only inside a data-driven test function.
    QFETCH(State, state);
    QFETCH(QStringList, covered);
    frmMain* window = fixture_.window();
    const bool nickName = state == State::NickName || state == State::ResultNickName;
    if (nickName) {
        fixture_.control<QComboBox>("cboName")->setCurrentIndex(1);
        fixture_.control<QLineEdit>("txtNickName")->setText(QStringLiteral("Quorelian"));
    } else {
        fixture_.control<QLineEdit>("txtNameFirst")->setText(QStringLiteral("Mina"));
        fixture_.control<QLineEdit>("txtNameLast")->setText(QStringLiteral("Odevaru"));
    }
    // Every state but FullNameFullyBranded puts lblCobrand in front, which is why those rows list
    // lblFullBrand as covered.
    platform::bringToFront(
        fixture_.control(state == State::FullNameFullyBranded ? "lblFullBrand" : "lblCobrand"));
    if (state == State::ResultFullName || state == State::ResultNickName) {
        window->cmdProceed_Click();
    }
    QList<QWidget*> pages;
    for (const QString& name : covered) {
        QWidget* page = fixture_.control(qPrintable(name));
        // One uncovered name empties the whole list, and the calling test then fails on it after
        // this warning names the page.
        if (!platform::isCoveredPage(page)) {
            qWarning("%s is not covered", qPrintable(name));
            return {};
        }
        pages.append(page);
    }
    return pages;
}

void TestCoveredPages::states()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<QStringList>("covered");

    QTest::newRow("entry, full name, co-branding offer in front")
        << State::FullNameCoBrand << QStringList{"fraResult", "fraNickName", "lblFullBrand"};
    QTest::newRow("entry, full name, fully branded offer in front")
        << State::FullNameFullyBranded << QStringList{"fraResult", "fraNickName", "lblCobrand"};
    QTest::newRow("entry, nickname")
        << State::NickName << QStringList{"fraResult", "fraFullName", "lblFullBrand"};
    // The result page's caption lowers its border: the entry page's top edge lay right there.
    QTest::newRow("result of a full name")
        << State::ResultFullName << QStringList{"fraMain", "lblFullBrand"};
    QTest::newRow("result of a nickname")
        << State::ResultNickName << QStringList{"fraMain", "lblFullBrand"};
}

void TestCoveredPages::nothingOfACoveredPageIsSeen()
{
    const QList<QWidget*> covered = enter();
    QVERIFY(!covered.isEmpty());
    frmMain* window = fixture_.window();
    const QImage seen = picture(window);

    // The same window with the covered pages taken away.
    for (QWidget* page : covered) {
        // Hiding exposes whatever lies behind, so the two grabs match only if no pixel of a
        // covered page was visible.
        page->hide();
    }
    const QString difference = firstDifference(seen, picture(window));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestCoveredPages::aCoveredPageIsNotDrawn()
{
    const QList<QWidget*> covered = enter();
    QVERIFY(!covered.isEmpty());
    // Pending events are flushed before the counters attach, so paints left over from entering the
    // state are not counted.
    QApplication::processEvents();
    std::vector<std::unique_ptr<testsupport::PaintCounter>> counters;
    for (QWidget* page : covered) {
        counters.push_back(std::make_unique<testsupport::PaintCounter>(page));
    }
    // The page a covered one lies behind is drawn all the same.
    const testsupport::PaintCounter front(
        fixture_.control(covered.contains(fixture_.control("fraMain")) ? "fraResult" : "fraMain"));
    // Grabbing paints the window. The front page must be counted at least once, which proves the
    // grab painted, and each covered page zero times.
    static_cast<void>(picture(fixture_.window()));
    QVERIFY(front.count() > 0);
    for (std::size_t i = 0; i < counters.size(); ++i) {
        QVERIFY2(counters[i]->count() == 0,
                 qPrintable(covered[static_cast<qsizetype>(i)]->objectName() +
                            QStringLiteral(" was drawn")));
    }
}

QTEST_MAIN(TestCoveredPages)
#include "tst_coveredpages.moc"
