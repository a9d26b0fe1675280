#pragma once

namespace platform {

// Tells the desktop which program this is: its name, its version and the desktop entry it is
// installed with, so that task bars and Wayland shells show that entry's icon and name. Call it
// once the application object exists and before the first window is made. The name is the
// installed executable's, so folders Qt derives from it stay where they were; the settings store
// names its file after the executable actually running.
void announceApplicationIdentity();

} // namespace platform
