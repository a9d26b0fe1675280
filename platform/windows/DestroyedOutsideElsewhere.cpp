#include "platform/windows/DestroyedOutside.h"

// Only an X server lets another program destroy our windows; elsewhere there is nothing to watch.
namespace platform {

void whenDestroyedOutside(QWidget*, std::function<void()>) {}

void rejectWhenDestroyedOutside(QDialog*) {}

} // namespace platform
