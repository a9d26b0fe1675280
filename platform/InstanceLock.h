#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace platform {

// Answers whether another copy of the program is running for this user, through a lock file in
// the user's runtime folder named after the program. The copy that takes the lock keeps it until
// it ends; a copy that died without letting go (a crash, kill -9) leaves a stale lock, which the
// next start recognises by the recorded process no longer being alive, and takes over.
class InstanceLock
{
public:
    explicit InstanceLock(QString lockFilePath);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True only when a live process holds the lock. A lock that cannot be made at all (an
    // unwritable folder) answers false, so the guard never keeps the program from starting.
    bool isHeldElsewhere();
    void release();

    // <runtime folder>/<program name>.lock; without a runtime folder, the temporary folder with
    // the user id in the name, so two users never share one lock.
    static QString pathFor(const QString& programName);

    // The previous-instance query of the program: the lock taken here lives until
    // releaseProgramLock() or the end of the process.
    static bool isAnotherCopyRunning(const QString& programName);
    static void releaseProgramLock();

private:
    std::unique_ptr<QLockFile> lock_;
};

} // namespace platform
