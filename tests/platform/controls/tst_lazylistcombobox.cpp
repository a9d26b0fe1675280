/*
 * Checks that platform::LazyListComboBox, used as a QComboBox, creates no list view when it is
 * given only a font, items and a current index. Once it is shown, its size and its popup list must
 * match a plain QComboBox treated the same way.
 */
#include "platform/controls/LazyListComboBox.h"

#include <QAbstractItemView>
#include <QTest>

namespace {

QFont largeFont()
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(14);
    return font;
}

void addItems(QComboBox& box)
{
    box.addItem(QStringLiteral("Enter Your Full Name"));
    box.addItem(QStringLiteral("Enter Your Nickname"));
}

} // namespace

class TestLazyListComboBox : public QObject
{
    Q_OBJECT

private slots:
    void fontAloneBuildsNoList();
    void listAndSizeFollowTheFont_data();
    void listAndSizeFollowTheFont();
};

void TestLazyListComboBox::fontAloneBuildsNoList()
{
    platform::LazyListComboBox box;
    box.setFont(largeFont());
    addItems(box);
    box.setCurrentIndex(1);
    // findChild searches all descendants, so nullptr means no item view exists anywhere yet.
    QCOMPARE(box.findChild<QAbstractItemView*>(), nullptr);
}

void TestLazyListComboBox::listAndSizeFollowTheFont_data()
{
    QTest::addColumn<bool>("fontAfterShowing");
    QTest::newRow("font given before the box shows") << false;
    QTest::newRow("font given while the box shows") << true;
}

// Measured against a plain QComboBox given the same font and items at the same moments.
void TestLazyListComboBox::listAndSizeFollowTheFont()
{
    QFETCH(bool, fontAfterShowing);

    QWidget window;
    platform::LazyListComboBox box(&window);
    QComboBox plain(&window);
    // Both boxes get the same items, and the font at the same moment, so any difference comes from
    // the lazy box.
    for (QComboBox* each : {static_cast<QComboBox*>(&box), &plain}) {
        addItems(*each);
        if (!fontAfterShowing) {
            each->setFont(largeFont());
        }
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (fontAfterShowing) {
        box.setFont(largeFont());
        plain.setFont(largeFont());
    }

    QCOMPARE(box.sizeHint(), plain.sizeHint());
    box.showPopup();
    // The view is read only after showPopup, which is when the list is expected to exist.
    QAbstractItemView* list = box.view();
    QCOMPARE(list->font().family(), largeFont().family());
    QCOMPARE(list->font().pointSizeF(), largeFont().pointSizeF());
    QCOMPARE(list->sizeHintForRow(0), plain.view()->sizeHintForRow(0));
    box.hidePopup();
}

QTEST_MAIN(TestLazyListComboBox)
#include "tst_lazylistcombobox.moc"
