#pragma once

#include <QString>

namespace platform {

// The per-user settings store: text values addressed by application name, section and key.
// Nothing is ever deleted from it.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    // The stored text, or empty text when the entry (or its section or application) is absent.
    virtual QString get(const QString& application, const QString& section,
                        const QString& key) const = 0;

    // Creates or replaces the entry. False when the value could not be stored; callers stop
    // there without telling the user.
    [[nodiscard]] virtual bool save(const QString& application, const QString& section,
                                    const QString& key, const QString& value) = 0;
};

} // namespace platform
