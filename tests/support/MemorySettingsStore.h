#pragma once

#include "platform/interfaces/SettingsStore.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <optional>

namespace testsupport {

// A settings store in memory. It tells an absent entry from an empty one, and refuses to save
// under the keys listed in `refusedKeys`, as a full disk would.
class MemorySettingsStore final : public platform::SettingsStore
{
public:
    QString get(const QString& application, const QString& section,
                const QString& key) const override;
    [[nodiscard]] bool save(const QString& application, const QString& section, const QString& key,
                            const QString& value) override;

    std::optional<QString> entry(const QString& application, const QString& section,
                                 const QString& key) const;
    void put(const QString& application, const QString& section, const QString& key,
             const QString& value);

    QSet<QString> refusedKeys;
    int saves = 0;

private:
    static QString address(const QString& application, const QString& section, const QString& key);

    QMap<QString, QString> entries_;
};

} // namespace testsupport
