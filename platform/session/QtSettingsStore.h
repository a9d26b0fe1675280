#pragma once

#include "platform/interfaces/SettingsStore.h"

namespace platform {

// The desktop's own per-user store through QSettings: on Linux the file "<application>.conf" in
// the user's configuration folder (XDG_CONFIG_HOME), on Windows the registry. Each call opens the
// store afresh and each save is flushed at once, replacing the file atomically.
//
// The file is read and saved only while it is a regular file or does not exist yet, after
// following symbolic links: a named pipe would block the read for good, and the atomic save would
// rename its new file over a device or pipe at the end of a link. Otherwise get gives empty text
// and save fails, as with an unreadable store. The same goes for the lock file QSettings puts
// beside it while saving. A link to a regular file is read and saved through (the link stays, its
// target is replaced); a dangling link counts as a file not written yet, and the first save
// creates its target.
class QtSettingsStore final : public SettingsStore
{
public:
    QString get(const QString& application, const QString& section,
                const QString& key) const override;
    [[nodiscard]] bool save(const QString& application, const QString& section, const QString& key,
                            const QString& value) override;
    // One file replacement for all the entries: each save is a flush to disk, which costs far more
    // than the writing itself.
    [[nodiscard]] bool saveAll(const QString& application, const QString& section,
                               const SettingsEntries& entries) override;
};

} // namespace platform
