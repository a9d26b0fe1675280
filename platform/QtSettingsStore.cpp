#include "platform/QtSettingsStore.h"

#include <QSettings>

namespace platform {
namespace {

bool containsGroupSeparator(const QString& name)
{
    return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'));
}

// QSettings reads '/' and '\' in a section or key as a path into nested groups, which would file
// the entry somewhere else than asked; such addresses are refused rather than rewritten.
bool isStorableAddress(const QString& application, const QString& section, const QString& key)
{
    return !application.isEmpty() && !section.isEmpty() && !key.isEmpty() &&
           !containsGroupSeparator(application) && !containsGroupSeparator(section) &&
           !containsGroupSeparator(key);
}

} // namespace

QString QtSettingsStore::get(const QString& application, const QString& section,
                             const QString& key) const
{
    if (!isStorableAddress(application, section, key)) {
        return {};
    }
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application);
    settings.beginGroup(section);
    return settings.value(key).toString();
}

bool QtSettingsStore::save(const QString& application, const QString& section, const QString& key,
                           const QString& value)
{
    if (!isStorableAddress(application, section, key)) {
        return false;
    }
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application);
    // Only a complete file may replace the old one (QSaveFile underneath): a crash or a full
    // disk leaves the previous store intact instead of a truncated one.
    settings.setAtomicSyncRequired(true);
    settings.beginGroup(section);
    settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
    // FormatError only says that the old file could not be parsed; the new one was still written.
    return settings.status() != QSettings::AccessError;
}

} // namespace platform
