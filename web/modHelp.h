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

// The one way the program ends: closes every window it still has, each running its own close
// handler, then ends the process with status 0. A close handler may call it again; the inner
// call finishes the work and ends the process, so the end comes exactly once and no handler runs
// after it. With no window left it ends at once.
void EndProgram();

} // namespace modHelp
