/*
 * Keeps settings in one map keyed by application, section and key joined into a single string. get
 * reads an absent entry as an empty string, while entry tells absence apart. save is the program's
 * path and is counted and may be refused, whereas put writes directly so a test can set up state.
 */
#include "tests/support/MemorySettingsStore.h"

namespace testsupport {

QString MemorySettingsStore::get(const QString& application, const QString& section,
                                 const QString& key) const
{
    return entry(application, section, key).value_or(QString());
}

bool MemorySettingsStore::save(const QString& application, const QString& section,
                               const QString& key, const QString& value)
{
    // Refusal comes before counting, so `saves` counts only saves that took effect.
    if (refusedKeys.contains(key)) {
        return false;
    }
    ++saves;
    put(application, section, key, value);
    return true;
}

std::optional<QString> MemorySettingsStore::entry(const QString& application,
                                                  const QString& section, const QString& key) const
{
    const auto found = entries_.constFind(address(application, section, key));
    if (found == entries_.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

void MemorySettingsStore::put(const QString& application, const QString& section,
                              const QString& key, const QString& value)
{
    entries_.insert(address(application, section, key), value);
}

// Without the separator, application "ab" with section "c" and application "a" with section "bc"
// would both give "abc" before the key.
QString MemorySettingsStore::address(const QString& application, const QString& section,
                                     const QString& key)
{
    // A separator no application, section or key name holds keeps addresses apart.
    return application + QChar(0) + section + QChar(0) + key;
}

} // namespace testsupport
