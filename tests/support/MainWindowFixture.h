#pragma once

#include "tests/support/Controls.h"
#include "tests/support/Recorders.h"
#include "ui/main/frmMain.h"

#include <QList>
#include <QPoint>
#include <memory>

class frmNagScreen2;

namespace testsupport {

// A shown, active main window with recorders in place of every desktop service.
class MainWindowFixture
{
public:
    // False when the window never became active, so focus checks would mean nothing.
    [[nodiscard]] bool start();
    void stop();

    frmMain* window() const { return window_.get(); }
    ScopedRecorders& recorders() const { return *recorders_; }

    template <typename T = QWidget> T* control(const char* name) const
    {
        return controlOf<T>(*window_, name);
    }

private:
    std::unique_ptr<ScopedRecorders> recorders_;
    std::unique_ptr<frmMain> window_;
};

// Every exit screen the program has, shown or not.
QList<frmNagScreen2*> exitScreens();

QPoint centreInWindow(const QWidget* widget);

// Pages are never hidden: the one in front is the one a click at its centre would reach.
bool isInFront(const QWidget* widget);

// A click as the windowing system delivers it: at a point of the window, reaching whatever lies
// in front there.
void clickWindowAt(QWidget* window, QPoint point);

} // namespace testsupport
