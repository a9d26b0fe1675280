#pragma once

#include "platform/SettingsStore.h"

namespace platform {

// The desktop's own per-user store through QSettings: on Linux the file "<application>.conf" in
// the user's configuration folder (XDG_CONFIG_HOME), on Windows the registry. Each call opens the
// store afresh and each save is flushed at once, replacing the file atomically.
class QtSettingsStore final : public SettingsStore
{
public:
    QString get(const QString& application, const QString& section,
                const QString& key) const override;
    [[nodiscard]] bool save(const QString& application, const QString& section, const QString& key,
                            const QString& value) override;
};

} // namespace platform
