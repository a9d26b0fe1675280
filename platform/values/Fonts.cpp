#include "platform/values/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {

QString sansSerifFamily(const QString& family)
{
    // The installed families are listed from the font database read at start-up: no fontconfig
    // query, unlike QFontDatabase::hasFamily.
    if (QFontDatabase::families().contains(family, Qt::CaseInsensitive)) {
        return family;
    }
    return QStringLiteral("Sans Serif");
}

QFont verdana(double pointSize, bool bold)
{
    static const QString family = sansSerifFamily(QStringLiteral("Verdana"));
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace platform
