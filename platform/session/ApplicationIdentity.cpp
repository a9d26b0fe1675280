#include "platform/session/ApplicationIdentity.h"

#include "platform/session/ApplicationId.h"
#include "platform/values/ApplicationTitle.h"
#include "platform/values/Text.h"

#include <QGuiApplication>
#include <string_view>

namespace platform {
namespace {

// The window caption is the title, " v" and the version the package and the metainfo carry.
constexpr bool captionShowsTheVersion()
{
    std::string_view rest = WindowCaption;
    if (!rest.starts_with(ApplicationTitle)) {
        return false;
    }
    rest.remove_prefix(ApplicationTitle.size());
    return rest.starts_with(" v") && rest.substr(2) == ApplicationVersion;
}

static_assert(captionShowsTheVersion(),
              "the window caption and the project version in CMakeLists.txt disagree");

} // namespace

void announceApplicationIdentity()
{
    // The name stays the executable's, not the title: Qt on X11 gives the application name to a
    // hidden window of its own as its caption, next to the message boxes titled with the title.
    // No display name either: Qt would append it to every window caption.
    QCoreApplication::setApplicationName(fromUtf8(ApplicationName));
    QCoreApplication::setApplicationVersion(fromUtf8(ApplicationVersion));
    QGuiApplication::setDesktopFileName(fromUtf8(ApplicationId));
}

} // namespace platform
