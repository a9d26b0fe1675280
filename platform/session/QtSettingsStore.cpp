#include "platform/session/QtSettingsStore.h"

#include "platform/session/FileKind.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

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

#ifndef Q_OS_WIN
// The file QSettings itself would choose for the native format on Linux; naming it here lets the
// store look at the very file it is about to open.
QString storeFilePath(const QString& application)
{
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    return folder.absoluteFilePath(application + QStringLiteral(".conf"));
}
#endif

enum class Access { Read, ReadAndSave };

// The application's store, or nothing when its file must not be touched.
std::unique_ptr<QSettings> openStore(const QString& application, Access access)
{
#ifdef Q_OS_WIN
    (void)access;
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, application);
#else
    const QString path = storeFilePath(application);
    if (!isRegularFileOrAbsent(path)) {
        return nullptr;
    }
    // A save takes QSettings' lock file beside the store, which it opens and reads as well.
    if (access == Access::ReadAndSave && !isRegularFileOrAbsent(path + QStringLiteral(".lock"))) {
        return nullptr;
    }
    // On Linux the native format is this very file format.
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
#endif
}

} // namespace

QString QtSettingsStore::get(const QString& application, const QString& section,
                             const QString& key) const
{
    if (!isStorableAddress(application, section, key)) {
        return {};
    }
    const std::unique_ptr<QSettings> settings = openStore(application, Access::Read);
    if (!settings) {
        return {};
    }
    settings->beginGroup(section);
    return settings->value(key).toString();
}

bool QtSettingsStore::save(const QString& application, const QString& section, const QString& key,
                           const QString& value)
{
    return saveAll(application, section, {{key, value}});
}

bool QtSettingsStore::saveAll(const QString& application, const QString& section,
                              const SettingsEntries& entries)
{
    for (const auto& entry : entries) {
        if (!isStorableAddress(application, section, entry.first)) {
            return false;
        }
    }
    const std::unique_ptr<QSettings> settings = openStore(application, Access::ReadAndSave);
    if (!settings) {
        return false;
    }
    // Only a complete file may replace the old one (QSaveFile underneath): a crash or a full
    // disk leaves the previous store intact instead of a truncated one.
    settings->setAtomicSyncRequired(true);
    settings->beginGroup(section);
    for (const auto& [key, value] : entries) {
        settings->setValue(key, value);
    }
    settings->endGroup();
    settings->sync();
    // FormatError only says that the old file could not be parsed; the new one was still written.
    return settings->status() != QSettings::AccessError;
}

} // namespace platform
