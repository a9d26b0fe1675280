#pragma once

#include "tests/support/Controls.h"
#include "ui/exit/frmNagScreen2.h"

#include <QtGlobal>
#include <memory>

namespace testsupport {

// A shown exit screen owned by the caller: on its own it deletes itself once closed.
inline std::unique_ptr<frmNagScreen2> showExitScreen()
{
    auto screen = std::make_unique<frmNagScreen2>();
    screen->setAttribute(Qt::WA_DeleteOnClose, false);
    screen->show();
    return screen;
}

} // namespace testsupport
