#include "tests/support/MainWindowFixture.h"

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
    recorders_.reset();
}

QPoint centreInWindow(const QWidget* widget)
{
    return widget->mapTo(widget->window(), widget->rect().center());
}

bool isInFront(const QWidget* widget)
{
    const QWidget* hit = widget->window()->childAt(centreInWindow(widget));
    return hit == widget || widget->isAncestorOf(hit);
}

void clickWindowAt(QWidget* window, QPoint point)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

} // namespace testsupport
