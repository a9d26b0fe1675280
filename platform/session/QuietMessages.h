#pragma once

#include <QByteArray>
#include <string>

namespace platform {

// Keeps some of the toolkit's warnings off the error output (and any log behind it) while it
// lives: every message naming the given text. Other messages go on as before. Scopes may nest and
// may live on any thread.
class QuietMessages
{
public:
    explicit QuietMessages(QByteArray naming);
    ~QuietMessages();
    QuietMessages(const QuietMessages&) = delete;
    QuietMessages& operator=(const QuietMessages&) = delete;

    // For the whole program: the toolkit's complaints about the runtime folder (unset, or not the
    // user's alone). The program makes its own checks of that folder and does without it.
    static void quietRuntimeFolderWarnings();

    // For the application's construction: the toolkit's messages are held back until
    // releaseStartUpMessages(). Should it then give up with a fatal message after one naming
    // `cause` (it could not reach the display), `sentence` is written instead of them all and the
    // process ends with status 1 rather than aborting. Any other fatal message ends the process
    // as before, after the held ones.
    static void holdStartUpMessages(QByteArray cause, std::string sentence);
    static void releaseStartUpMessages();

private:
    QByteArray naming_;
};

} // namespace platform
