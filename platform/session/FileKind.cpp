#include "platform/session/FileKind.h"

#include <QFileInfo>

namespace platform {
namespace {

// As many links as QSaveFile follows before it gives up and replaces the link itself.
constexpr int MaxLinkDepth = 128;

} // namespace

bool isRegularFileOrAbsent(const QString& path)
{
    QFileInfo end(path);
    for (int depth = 0; end.isSymbolicLink(); ++depth) {
        if (depth == MaxLinkDepth) {
            return false;
        }
        end.setFile(end.symLinkTarget());
    }
    return end.isFile() || !end.exists();
}

} // namespace platform
