#pragma once

#include <QString>

namespace platform {

// True when the path, after following symbolic links the way Qt's atomic save does before it
// renames its new file over the end of them, names a regular file or nothing at all. Anything else
// (a named pipe, a device, a folder, a loop of links) must be neither opened nor replaced: opening
// a pipe blocks until someone writes to it, and replacing a device destroys it.
bool isRegularFileOrAbsent(const QString& path);

} // namespace platform
