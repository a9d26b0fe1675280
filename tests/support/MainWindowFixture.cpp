/*
 * Builds and tears down the main window for tests. start installs the recorders before the window
 * exists, so its construction already reaches them. stop deletes the window, then any exit screen
 * its closing left behind, then the recorders. The free helpers find exit screens among the
 * top-level widgets and test or click points of a widget's window.
 */
#include "tests/support/MainWindowFixture.h"

#include "ui/exit/frmNagScreen2.h"

#include <QApplication>
#include <QTest>

namespace testsupport {

bool MainWindowFixture::start()
{
    recorders_ = std::make_unique<ScopedRecorders>();
    window_ = std::make_unique<frmMain>();
    window_->show();
    return QTest::qWaitForWindowActive(window_.get());
}

void MainWindowFixture::stop()
{
    window_.reset();
    // Closing the main window hands over to the exit screen, which outlives it.
    qDeleteAll(exitScreens());
    recorders_.reset();
}

QList<frmNagScreen2*> exitScreens()
{
    QList<frmNagScreen2*> screens;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* screen = qobject_cast<frmNagScreen2*>(window)) {
            screens.append(screen);
        }
    }
    return screens;
}

QPoint centreInWindow(const QWidget* widget)
{
    return widget->mapTo(widget->window(), widget->rect().center());
}

bool isInFront(const QWidget* widget)
{
    const QWidget* hit = widget->window()->childAt(centreInWindow(widget));
    // A hit on one of the widget's own children still counts as the widget being in front.
    return hit == widget || widget->isAncestorOf(hit);
}

void clickWindowAt(QWidget* window, QPoint point)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

} // namespace testsupport
