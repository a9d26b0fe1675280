#include "app/modStartUp.h"

#include "app/modSettings.h"
#include "app/modUpdateReminder.h"
#include "platform/accessibility/AccessibleInterfaces.h"
#include "platform/services/Services.h"
#include "platform/session/InstanceLock.h"
#include "resources/ProgramIcon.h"
#include "ui/main/frmMain.h"
#include "web/modHelp.h"

#include <QApplication>
#include <QPixmapCache>

namespace modStartUp {
namespace {

// A failing step is passed over and the start goes on with the next one.
template <typename Step> void runStep(Step step) noexcept
{
    try {
        step();
    } catch (...) { // NOLINT(bugprone-empty-catch): passing over is the point
    }
}

} // namespace

void RunStartUp()
{
    // The program ends only through EndProgram, which the exit screen runs; closing the main
    // window hands over to the exit screen instead of quitting.
    QApplication::setQuitOnLastWindowClosed(false);
    // The style keeps every control face it has drawn for reuse (up to 10 MB); the program's few
    // controls cost less to draw again than to keep, and a window looks the same either way.
    QPixmapCache::setCacheLimit(0);
    QApplication::setWindowIcon(resources::programIcon());
    platform::installAccessibleInterfaces();

    if (platform::InstanceLock::isAnotherCopyRunning(modSettings::ApplicationName())) {
        // The running copy is neither raised nor told; nothing is read or written.
        platform::MsgBox(QStringLiteral("Application is already running"),
                         platform::MsgBoxStyle::Information);
        modHelp::EndProgram();
        return;
    }

    runStep([] { platform::Services::random().seedFromClock(); });
    // Its prompt, if due, comes before any window of the program is visible.
    runStep([] { modUpdateReminder::RunUpdateReminder(); });
    // Top-level windows have no parent to own them: this one deletes itself when it closes.
    auto* mainWindow = new frmMain();
    mainWindow->setAttribute(Qt::WA_DeleteOnClose, true);
    mainWindow->show();
    runStep([mainWindow] { mainWindow->CoBrand_Randomize(); });
}

} // namespace modStartUp
