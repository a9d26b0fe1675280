#pragma once

#include <QFont>
#include <QFontInfo>
#include <QString>

namespace testsupport {

// The family a font is actually drawn in on this machine.
inline QString faceShown(const QFont& font)
{
    return QFontInfo(font).family();
}

// The face the windows were designed in, as this machine draws it: Verdana itself, or the face
// fontconfig puts in its place where Verdana is not installed.
inline QString verdanaAsShown()
{
    return faceShown(QFont(QStringLiteral("Verdana")));
}

} // namespace testsupport
