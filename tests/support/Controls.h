#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace testsupport {

// The named control of a window; a missing one ends the test run at once.
template <typename T = QWidget> T* controlOf(const QWidget& window, const char* name)
{
    auto* found = window.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        qFatal("no control named %s", name);
    }
    return found;
}

} // namespace testsupport
