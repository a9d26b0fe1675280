#include "web/PageAddress.h"

#include "platform/values/Text.h"

namespace web {

QString pageAddress(std::string_view host, std::string_view path)
{
    // An empty path leaves the bare host, with no slash added.
    return QStringLiteral("http://") + platform::fromUtf8(host) + platform::fromUtf8(path);
}

} // namespace web
