#pragma once

#include <QString>

// Every web page of the program is opened here, in the user's default browser, fire-and-forget:
// whether the browser started is never known and a failure is never shown.
namespace modHelp {

// Hands a complete address to the desktop's handler as it is, after conversion to the
// single-byte code page. Adds nothing, escapes nothing, checks nothing.
void OpenPageUrl(const QString& url);

void OpenOnlineHelpPage();
void OpenPublisherHomePage();
void OpenDownloadPage();
void OpenDonatePage();
void OpenFullyBrandedPage();
void OpenCoBrandPage();
void OpenSoftwaresPage();

} // namespace modHelp
