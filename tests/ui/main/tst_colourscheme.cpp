/*
 * Checks that each window looks pixel-for-pixel the same under the desktop palette and under a
 * dark scheme. Each data row supplies a WindowMaker that builds and shows one window in one state.
 * The test grabs that window, switches the application palette, grabs it again, then destroys it,
 * makes a new one and grabs that. Both later pictures must equal the first. Each test gets fresh
 * ScopedRecorders with the random fraction fixed, and cleanup restores the palette captured before
 * any test ran.
 */
#include "tests/support/ExitScreen.h"
#include "tests/support/Recorders.h"
#include "ui/exit/frmNagScreen2.h"
#include "ui/main/frmAbout.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// A dark scheme as desktops hand it to Qt programs: light text on dark faces and fields.
QPalette darkScheme()
{
    QPalette dark;
    const QColor face(53, 53, 53);
    const QColor field(42, 42, 42);
    const QColor highlight(42, 130, 218);
    // All three colour groups are set, so disabled and inactive controls change under the scheme
    // as well. Disabled text is grey rather than white.
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor text = group == QPalette::Disabled ? QColor(127, 127, 127) : QColor(Qt::white);
        dark.setColor(group, QPalette::Window, face);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, field);
        dark.setColor(group, QPalette::AlternateBase, QColor(66, 66, 66));
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, face);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::BrightText, Qt::red);
        dark.setColor(group, QPalette::Light, QColor(80, 80, 80));
        dark.setColor(group, QPalette::Midlight, QColor(66, 66, 66));
        dark.setColor(group, QPalette::Mid, QColor(40, 40, 40));
        dark.setColor(group, QPalette::Dark, QColor(35, 35, 35));
        dark.setColor(group, QPalette::Shadow, QColor(20, 20, 20));
        dark.setColor(group, QPalette::Highlight, highlight);
        dark.setColor(group, QPalette::HighlightedText, Qt::black);
        dark.setColor(group, QPalette::Link, highlight);
        dark.setColor(group, QPalette::LinkVisited, highlight.darker());
        dark.setColor(group, QPalette::ToolTipBase, face);
        dark.setColor(group, QPalette::ToolTipText, Qt::white);
        dark.setColor(group, QPalette::PlaceholderText, QColor(127, 127, 127));
    }
    return dark;
}

// One window in one state, made from scratch.
using WindowMaker = std::function<std::unique_ptr<QWidget>()>;

std::unique_ptr<QWidget> mainWindow(const std::function<void(frmMain&)>& prepare)
{
    auto window = std::make_unique<frmMain>();
    window->show();
    // prepare runs after show, so typing and clicks act on a window that is already shown.
    prepare(*window);
    return window;
}

void typeFullName(frmMain& window)
{
    testsupport::controlOf<QLineEdit>(window, "txtNameFirst")->setText(QStringLiteral("Emma"));
    testsupport::controlOf<QLineEdit>(window, "txtNameLast")->setText(QStringLiteral("Rodriguez"));
}

QImage picture(QWidget& window)
{
    // Pending palette-change and paint events are processed before the grab. Converting to RGB32
    // makes the compared images share one pixel format.
    QApplication::processEvents();
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

Q_DECLARE_METATYPE(WindowMaker)

class TestColourScheme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowIgnoresTheDesktopScheme_data();
    void windowIgnoresTheDesktopScheme();

private:
    std::unique_ptr<testsupport::ScopedRecorders> recorders_;
    QPalette desktopPalette_;
};

void TestColourScheme::initTestCase()
{
    // A steady text cursor: a blinking one would differ between two pictures by itself.
    QApplication::setCursorFlashTime(0);
    // Taken before any test changes the palette, so cleanup can put it back.
    desktopPalette_ = QApplication::palette();
}

void TestColourScheme::init()
{
    recorders_ = std::make_unique<testsupport::ScopedRecorders>();
    // Every make() draws the same fraction, so the window made after the scheme change has the
    // same promotion in front as the first one.
    recorders_->random.fractions = {0.5F};
}

void TestColourScheme::cleanup()
{
    QApplication::setPalette(desktopPalette_);
    recorders_.reset();
}

void TestColourScheme::windowIgnoresTheDesktopScheme_data()
{
    QTest::addColumn<WindowMaker>("make");

    QTest::newRow("entry page, full name") << WindowMaker([] { return mainWindow(typeFullName); });
    QTest::newRow("entry page, nickname") << WindowMaker([] {
        return mainWindow([](frmMain& window) {
            testsupport::controlOf<QComboBox>(window, "cboName")->setCurrentIndex(1);
            testsupport::controlOf<QLineEdit>(window, "txtNickName")->setText("Em");
        });
    });
    QTest::newRow("result page") << WindowMaker([] {
        return mainWindow([](frmMain& window) {
            typeFullName(window);
            testsupport::controlOf<QPushButton>(window, "cmdProceed")->click();
        });
    });
    QTest::newRow("About box") << WindowMaker([]() -> std::unique_ptr<QWidget> {
        auto box = std::make_unique<frmAbout>();
        box->show();
        return box;
    });
    QTest::newRow("exit screen") << WindowMaker(
        []() -> std::unique_ptr<QWidget> { return testsupport::showExitScreen(); });
}

void TestColourScheme::windowIgnoresTheDesktopScheme()
{
    QFETCH(WindowMaker, make);

    std::unique_ptr<QWidget> window = make();
    const QImage asDesigned = picture(*window);

    QApplication::setPalette(darkScheme());
    // Both a window already open when the scheme changes and one made afterwards.
    QCOMPARE(picture(*window), asDesigned);
    // The first window is destroyed before the second is made, so only one of them exists at a
    // time.
    window.reset();
    window = make();
    QCOMPARE(picture(*window), asDesigned);
}

QTEST_MAIN(TestColourScheme)
#include "tst_colourscheme.moc"
