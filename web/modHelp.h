#pragma once

#include <QString>

// Every web page of the program is opened here, in the user's default browser, fire-and-forget:
// whether the browser started is never known. Only when no program to open pages can be started
// at all does a message say so, with the address to copy.
namespace modHelp {

// Hands a complete address to the desktop's handler after conversion to the single-byte code page
// (a character beyond it becomes "?"). It adds nothing and checks nothing, and it does not encode
// values: whoever puts what a user typed into an address percent-encodes it first, as the
// refer-a-friend request does, and such an address reaches the handler byte for byte. Only what no
// address may carry as it stands, a blank for instance, is escaped on the way (a blank as %20).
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
