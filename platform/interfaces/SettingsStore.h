#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace platform {

// Key and value pairs of one section, in the order they are to be saved.
using SettingsEntries = QList<std::pair<QString, QString>>;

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

    // Creates or replaces several entries of one section, in order, stopping at the first one
    // refused; false then. A store that can writes them all in one go, all or none.
    [[nodiscard]] virtual bool saveAll(const QString& application, const QString& section,
                                       const SettingsEntries& entries)
    {
        for (const auto& [key, value] : entries) {
            if (!save(application, section, key, value)) {
                return false;
            }
        }
        return true;
    }
};

} // namespace platform
