#pragma once

#include <QString>

namespace platform {

// Answers whether another copy of the program is running for this user: a copy holds a kernel
// advisory lock (flock) on a lock file named after the program, on a descriptor it keeps open for
// its whole life. The kernel lets go of the lock however the process ends, so there is never a
// stale lock to recognise: nothing is written into the file and its contents are never read, and
// an empty or garbled file left behind is simply locked again.
class InstanceLock
{
public:
    explicit InstanceLock(QString lockFilePath);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True only when a live process holds the lock. Where no lock can be taken at all (no usable
    // folder, a link, folder, pipe or another account's file in the lock's place), false: the
    // guard never keeps the program from starting.
    bool isHeldElsewhere();
    // Lets go of the lock. The file stays: removing it would let a copy that opened it just before
    // lock a file nobody else can find any more, beside a new one.
    void release();

    // <runtime folder>/<program name>.lock; without a usable runtime folder, the same name in a
    // folder of this user's own (see lockFolder()); empty when there is none.
    static QString pathFor(const QString& programName);
    // $XDG_RUNTIME_DIR when it is an absolute path to a folder of this user's with mode 0700;
    // otherwise <temporary folder>/<program name>-<user id>, made 0700 and checked to be this
    // user's own, and when another account has taken that name, <cache folder>/<program name>,
    // made and checked the same way. Empty when none of them will do. The temporary folder is
    // $TMPDIR when that is an absolute path to a folder whose entries only this user may rename
    // (this user's own, or sticky), else /tmp under the same test; never a relative path.
    static QString lockFolder(const QString& programName);

    // The previous-instance query of the program: the lock taken here lives until
    // releaseProgramLock() or the end of the process.
    static bool isAnotherCopyRunning(const QString& programName);
    static void releaseProgramLock();

private:
    QString path_;
    int descriptor_ = -1;
};

} // namespace platform
