#include "platform/session/DesktopUrlOpener.h"

#include "platform/session/QuietMessages.h"
#include "platform/values/EncodedAddress.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform {
namespace {

QString usualOpener()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    return QStringLiteral("xdg-open");
#else
    return {};
#endif
}

QString executableFor(const QString& program)
{
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo file(program);
        return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}

} // namespace

DesktopUrlOpener::DesktopUrlOpener() : DesktopUrlOpener(usualOpener()) {}

DesktopUrlOpener::DesktopUrlOpener(QString program) : program_(std::move(program)) {}

bool DesktopUrlOpener::open(const QString& address)
{
    const QByteArray handed = encodedAddress(address);
    // Should the toolkit complain of a failed start, its warning would carry the whole address.
    const QuietMessages quietEncoded(handed);
    if (program_.isEmpty()) {
        const QUrl url = QUrl::fromEncoded(handed);
        const QuietMessages quietReadable(url.toDisplayString().toUtf8());
        return QDesktopServices::openUrl(url);
    }
    const QString executable = executableFor(program_);
    if (executable.isEmpty()) {
        return false;
    }
    QProcess opener;
    opener.setProgram(executable);
    opener.setArguments({QString::fromLatin1(handed)});
    opener.setStandardInputFile(QProcess::nullDevice());
    opener.setStandardOutputFile(QProcess::nullDevice());
    opener.setStandardErrorFile(QProcess::nullDevice());
    // The opener does not keep whatever folder the program was started in busy.
    opener.setWorkingDirectory(QDir::rootPath());
    // Detached: the opener outlives its start and is never waited for. False when it could not
    // be started (an interpreter that is missing, or an address too long for one argument).
    return opener.startDetached();
}

} // namespace platform
