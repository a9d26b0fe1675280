#pragma once

#include <QByteArray>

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

private:
    QByteArray naming_;
};

} // namespace platform
