#include "web/modHelp.h"

#include "platform/services/Services.h"
#include "platform/values/EncodedAddress.h"
#include "platform/values/SingleByteCodePage.h"
#include "web/Hosts.h"
#include "web/PageAddress.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <string_view>

namespace modHelp {
namespace {

constexpr QLatin1StringView NoOpenerMessage(
    "No program to open web pages was found. To see the page, copy its address into a web "
    "browser:");

void openPage(std::string_view host, std::string_view path)
{
    OpenPageUrl(web::pageAddress(host, path));
}

// The program's windows in the order the toolkit lists them. Pop-ups and tool tips are parts of
// windows, and a window already closed is gone for good.
QList<QPointer<QWidget>> openWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        if (widget->isVisible() && type != Qt::Popup && type != Qt::ToolTip &&
            type != Qt::Desktop) {
            windows.append(widget);
        }
    }
    return windows;
}

} // namespace

void OpenPageUrl(const QString& url)
{
    // The desktop handler receives the address as one argument, never through a shell, so an
    // address composed from what a user typed stays data.
    const QString address = QString::fromLatin1(platform::toSingleByteCodePage(url));
    if (platform::Services::urlOpener().open(address)) {
        return;
    }
    // Whether a page shows is never known, but without any program to hand it to the user would
    // otherwise see nothing happen at all. The address is given as the opener would have had it,
    // to be copied into a browser.
    platform::Services::messageBoxes().showWithCopyableText(
        NoOpenerMessage, QString::fromLatin1(platform::encodedAddress(address)),
        platform::MsgBoxStyle::Exclamation);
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

void EndProgram()
{
    platform::ProcessExit& processExit = platform::Services::processExit();
    for (const QPointer<QWidget>& window : openWindows()) {
        // A window closing right now refuses a second close; a close handler that called back in
        // has already ended the program.
        if (processExit.hasExited()) {
            return;
        }
        if (window != nullptr) {
            window->close();
        }
    }
    if (!processExit.hasExited()) {
        processExit.exit(0);
    }
}

} // namespace modHelp
