/*
 * Drives the program's message boxes, which block in a modal loop until answered. Each test arms
 * whenBoxShows before calling show or showWithCopyableText. A polling timer waits for the box,
 * records in a SeenBox what it displays and what assistive technology reads, then clicks or types
 * as a user would, and the call then returns its answer. The tests cover icons, buttons, defaults
 * and answer numbers for several style numbers, Escape, a read-only line whose text can be copied,
 * the whole text reaching screen readers, and a box wide enough for its title.
 */
#include "platform/windows/QtMessageBoxes.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {

// Every name a screen reader finds in the box, walking down from it.
void collectNames(QAccessibleInterface* node, QStringList& names)
{
    // The node's own name comes first, so the box's name is the first entry, and the children
    // follow depth first.
    names.append(node->text(QAccessible::Name));
    for (int i = 0; i < node->childCount(); ++i) {
        // A child that yields no interface is skipped.
        if (QAccessibleInterface* child = node->child(i)) {
            collectNames(child, names);
        }
    }
}

// What the box showed. whenBoxShows fills it in before the test's action runs, so the values are
// still there after the box has closed.
struct SeenBox
{
    QString title;
    QString text;
    QString informativeText;
    QString detailedText;
    QStringList accessibleNames;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    int width = 0;
};

// Waits for the modal box to come up, notes what it shows and then acts on it like a user.
void whenBoxShows(SeenBox& seen, std::function<void(QMessageBox*)> act)
{
    // Parented to the application so it outlives this call; it deletes itself after handling the
    // box once.
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &seen, act = std::move(act)] {
        // Polling is needed because show blocks inside the box's modal loop, and the timer keeps
        // firing from that loop while the box is up.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        // Stopped before recording and acting, so no later tick handles the same box again while
        // act runs or the box closes.
        timer->stop();
        timer->deleteLater();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        // defaultButton returns the push button itself, which is turned back into its standard
        // button so it compares with the data.
        seen.defaultButton = box->standardButton(box->defaultButton());
        seen.informativeText = box->informativeText();
        seen.detailedText = box->detailedText();
        seen.width = box->width();
        collectNames(QAccessible::queryAccessibleInterface(box), seen.accessibleNames);
        act(box);
    });
    timer->start();
}

} // namespace

class TestQtMessageBoxes : public QObject
{
    Q_OBJECT

private slots:
    void stylesAndAnswers_data();
    void stylesAndAnswers();
    void escapeOnYesNoAnswersNo();
    void lineToCopy_data();
    void lineToCopy();
    void screenReadersReadTheText_data();
    void screenReadersReadTheText();
    void wideEnoughForTheWholeTitle_data();
    void wideEnoughForTheWholeTitle();
};

void TestQtMessageBoxes::stylesAndAnswers_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("click");
    QTest::addColumn<int>("answer");

    using B = QMessageBox::StandardButton;
    // The columns are the style number passed to show, then the icon, buttons and default the box
    // must display, the button to click, and the number show must return for it.
    QTest::newRow("stop + OK") << 16 << int(QMessageBox::Critical) << int(B::Ok) << int(B::Ok)
                               << int(B::Ok) << 1;
    QTest::newRow("information + OK")
        << 64 << int(QMessageBox::Information) << int(B::Ok) << int(B::Ok) << int(B::Ok) << 1;
    QTest::newRow("yes/no + information, yes")
        << 68 << int(QMessageBox::Information) << int(B::Yes | B::No) << int(B::Yes) << int(B::Yes)
        << 6;
    QTest::newRow("yes/no + information, no")
        << 68 << int(QMessageBox::Information) << int(B::Yes | B::No) << int(B::Yes) << int(B::No)
        << 7;
    QTest::newRow("yes/no, no icon")
        << 4 << int(QMessageBox::NoIcon) << int(B::Yes | B::No) << int(B::Yes) << int(B::No) << 7;
}

void TestQtMessageBoxes::stylesAndAnswers()
{
    QFETCH(int, style);
    QFETCH(int, icon);
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(int, click);
    QFETCH(int, answer);

    SeenBox seen;
    whenBoxShows(seen, [click](QMessageBox* box) {
        box->button(QMessageBox::StandardButton(click))->click();
    });
    platform::QtMessageBoxes boxes;
    // The text uses a lone carriage return as its line break.
    const int given = boxes.show(QStringLiteral("First line\rSecond line"), style);

    QCOMPARE(given, answer);
    QCOMPARE(seen.title, QStringLiteral("Tarvo Viziv Ezezu Ruvera Dezaze"));
    // A lone carriage return starts a new line on screen.
    QCOMPARE(seen.text, QStringLiteral("First line\nSecond line"));
    QCOMPARE(int(seen.icon), icon);
    QCOMPARE(int(seen.buttons), buttons);
    QCOMPARE(int(seen.defaultButton), defaultButton);
}

void TestQtMessageBoxes::lineToCopy_data()
{
    QTest::addColumn<QString>("copyable");

    QTest::newRow("nothing to copy") << QString();
    QTest::newRow("a page address") << "http://help.example/donate.html";
    // About 51,000 characters: the prefix plus 3000 copies of a 17-character piece.
    QTest::newRow("an address wider than any screen")
        << QStringLiteral("http://www.h.example/r.php?taf1=") +
               QStringLiteral("long%20message%20").repeated(3000);
}

void TestQtMessageBoxes::lineToCopy()
{
    QFETCH(QString, copyable);
    const QString text = QStringLiteral("Copy the address below:");

    // A known clipboard value shows whether the key press copied anything.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QString focused;
    QString fieldText;
    bool readOnly = false;
    int boxWidth = 0;
    SeenBox seen;
    whenBoxShows(seen, [&](QMessageBox* box) {
        QApplication::setActiveWindow(box);
        boxWidth = box->frameGeometry().width();
        if (auto* field = qobject_cast<QLineEdit*>(box->focusWidget())) {
            fieldText = field->text();
            readOnly = field->isReadOnly();
        }
        // Recorded whatever the widget's class, so the case without copyable text can check that a
        // push button had focus.
        focused = box->focusWidget()->metaObject()->className();
        // Copied at once, then the box answered with Return, as a user would.
        QTest::keyClick(box->focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(box->focusWidget(), Qt::Key_Return);
    });
    platform::QtMessageBoxes boxes;
    // Style 48 is paired with a warning icon, as checked below, and Return must answer 1.
    const int given =
        copyable.isEmpty() ? boxes.show(text, 48) : boxes.showWithCopyableText(text, copyable, 48);

    QCOMPARE(given, 1);
    QCOMPARE(seen.text, text);
    QCOMPARE(int(seen.icon), int(QMessageBox::Warning));
    if (copyable.isEmpty()) {
        QCOMPARE(focused, QStringLiteral("QPushButton"));
        // Without a copyable line, Ctrl+C over the button must leave the clipboard as it was.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
        return;
    }
    QCOMPARE(focused, QStringLiteral("QLineEdit"));
    QVERIFY(readOnly);
    QCOMPARE(fieldText, copyable);
    QCOMPARE(QApplication::clipboard()->text(), copyable);
    // However long the line, the box stays within the screen.
    QVERIFY2(boxWidth <= QApplication::primaryScreen()->availableGeometry().width(),
             qPrintable(QString::number(boxWidth)));
    // A screen reader names the field by the text above it.
    QVERIFY(seen.accessibleNames.contains(text));
}

void TestQtMessageBoxes::escapeOnYesNoAnswersNo()
{
    SeenBox seen;
    whenBoxShows(seen, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    platform::QtMessageBoxes boxes;
    // Escape on a box of style 68 must return 7, the same answer the No button gives in
    // stylesAndAnswers.
    QCOMPARE(boxes.show(QStringLiteral("Check?"), 68), 7);
}

void TestQtMessageBoxes::screenReadersReadTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("read");

    QTest::newRow("stop + OK") << "Please Enter First Name" << 16 << "Please Enter First Name";
    QTest::newRow("two lines, yes/no")
        << "Check now?\rIt may take a while." << 68 << "Check now?\nIt may take a while.";
}

void TestQtMessageBoxes::screenReadersReadTheText()
{
    QFETCH(QString, text);
    QFETCH(int, style);
    QFETCH(QString, read);

    SeenBox seen;
    // The first button is clicked only to close the box; its answer is not checked here.
    whenBoxShows(seen, [](QMessageBox* box) { box->buttons().constFirst()->click(); });
    platform::QtMessageBoxes boxes;
    boxes.show(text, style);

    // The whole message is the box's own text, which screen readers read out with the box; an
    // informative or detailed text is one they may pass over.
    QCOMPARE(seen.text, read);
    QVERIFY(seen.informativeText.isEmpty());
    QVERIFY(seen.detailedText.isEmpty());
    // The message must appear exactly once, so it is neither missing nor read twice.
    QCOMPARE(seen.accessibleNames.count(read), 1);
    // The first name collected is the box's own, and it must equal the window title expected in
    // stylesAndAnswers.
    QCOMPARE(seen.accessibleNames.first(), QStringLiteral("Tarvo Viziv Ezezu Ruvera Dezaze"));
}

void TestQtMessageBoxes::wideEnoughForTheWholeTitle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");

    // The program's shortest messages, under the long application title.
    for (const char* text :
         {"Application is already running", "Please Enter First Name", "Please Enter Last Name",
          "Please Enter Nick Name", "First Name Can Accept Text Only",
          "Email Address Cannot Contain Space", "Please Enter Your Name",
          "Please Enter Your Email"}) {
        QTest::newRow(text) << QString::fromLatin1(text) << 16;
    }
    QTest::newRow("information") << "Application is already running" << 64;
    QTest::newRow("two lines, yes/no") << "Check now?\rIt may take a while." << 68;
}

void TestQtMessageBoxes::wideEnoughForTheWholeTitle()
{
    QFETCH(QString, text);
    QFETCH(int, style);

    SeenBox seen;
    whenBoxShows(seen, [](QMessageBox* box) { box->buttons().constFirst()->click(); });
    platform::QtMessageBoxes boxes;
    boxes.show(text, style);

    // Window managers draw the title in bold, about the size of the desktop's font or of its
    // title font, between the frame's icon on one side and its buttons on the other: room for
    // four square buttons of a title bar's height.
    int titleWidth = 0;
    int lineHeight = 0;
    // Both fonts are measured in bold and the larger figures are kept, since the window manager
    // may use either one.
    for (QFont font : {QApplication::font(), QFontDatabase::systemFont(QFontDatabase::TitleFont)}) {
        font.setBold(true);
        titleWidth = std::max(titleWidth, QFontMetrics(font).horizontalAdvance(seen.title));
        lineHeight = std::max(lineHeight, QFontMetrics(font).height());
    }
    // Each frame button is taken as a square of the title line's height plus 6 pixels; with a
    // 15-pixel line that makes 4 × 21 = 84 pixels.
    const int frameButtons = 4 * (lineHeight + 6);
    QVERIFY2(seen.width >= titleWidth + frameButtons,
             qPrintable(
                 QStringLiteral("%1 < %2 + %3").arg(seen.width).arg(titleWidth).arg(frameButtons)));
    // Only the box grew: its text is as it was.
    QCOMPARE(seen.text, QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

QTEST_MAIN(TestQtMessageBoxes)
#include "tst_qtmessageboxes.moc"
