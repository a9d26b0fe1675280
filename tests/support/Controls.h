#pragma once

#include <QList>
#include <QString>
#include <QTest>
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

// The stops of the window's Tab order, from the control that has the focus round to it again.
inline QList<QWidget*> tabStops(QWidget& window)
{
    QList<QWidget*> stops;
    QWidget* first = window.focusWidget();
    for (QWidget* stop = first; stop != nullptr && stops.size() < 40;) {
        stops.append(stop);
        QTest::keyClick(stop, Qt::Key_Tab);
        stop = window.focusWidget();
        if (stop == first) {
            break;
        }
    }
    return stops;
}

} // namespace testsupport
