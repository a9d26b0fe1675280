#include "web/modHelp.h"

#include "platform/Services.h"
#include "platform/SingleByteCodePage.h"
#include "platform/Text.h"
#include "web/Hosts.h"

#include <string_view>

namespace modHelp {
namespace {

void openPage(std::string_view host, std::string_view path)
{
    OpenPageUrl(QStringLiteral("http://") + platform::fromUtf8(host) + platform::fromUtf8(path));
}

} // namespace

void OpenPageUrl(const QString& url)
{
    // The desktop handler receives the address as one argument, never through a shell, so an
    // address composed from what a user typed stays data.
    platform::Services::urlOpener().open(QString::fromLatin1(platform::toSingleByteCodePage(url)));
}

void OpenOnlineHelpPage()
{
    openPage(web::ProductSiteHost, "/tarvo-free-viziv-ezezu-ruvera-dezaze-help.html");
}

void OpenPublisherHomePage()
{
    // The bare host and nothing after it, not even a slash.
    openPage(web::PublisherSiteHost, "");
}

void OpenDownloadPage()
{
    openPage(web::ProductSiteHost, "/download-tarvo-free-viziv-ezezu-ruvera-dezaze.html");
}

void OpenDonatePage()
{
    openPage(web::PublisherHelpHost, "/donate.html");
}

void OpenFullyBrandedPage()
{
    openPage(web::PublisherHelpHost, "/fully-branded.html");
}

void OpenCoBrandPage()
{
    openPage(web::PublisherHelpHost, "/co-brand.html");
}

void OpenSoftwaresPage()
{
    openPage(web::PublisherSiteWwwHost, "/quorelsoftwares");
}

} // namespace modHelp
