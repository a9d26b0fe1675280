#pragma once

#include "ui/exit/frmNagScreen2.h"

#include <QWidget>
#include <QtGlobal>
#include <memory>

namespace testsupport {

// The named control of a window; a missing one ends the test run at once.
template <typename T = QWidget> T* controlOf(const QWidget& window, const char* name)
{
    auto* found = window.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        qFatal("no control named %s", name);
    }
    return found;
}

// A shown exit screen owned by the caller: on its own it deletes itself once closed.
inline std::unique_ptr<frmNagScreen2> showExitScreen()
{
    auto screen = std::make_unique<frmNagScreen2>();
    screen->setAttribute(Qt::WA_DeleteOnClose, false);
    screen->show();
    return screen;
}

} // namespace testsupport
