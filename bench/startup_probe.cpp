// Starts a program and waits, without polling, for the X server to report a top-level window with
// the given title as mapped, and then for the program's first drawing into it (X Damage); prints
// the times from launch to both moments and the program's peak resident memory (VmHWM) read a
// little later, and ends the program.
//
// Usage: startup_probe TITLE SETTLE_MS PROGRAM [ARGUMENTS...]
// Output (one line): MAPPED_MS PAINTED_MS VMHWM_KIB
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto GiveUpAfter = std::chrono::seconds(120);

int ignoreErrors(Display*, XErrorEvent*)
{
    // A window may vanish between its event and our question about it.
    return 0;
}

std::string textProperty(Display* display, Window window, Atom property)
{
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType, &actualType,
                           &format, &items, &remaining, &data) == Success &&
        data != nullptr) {
        if (format == 8) {
            text.assign(reinterpret_cast<const char*>(data), items);
        }
        XFree(data);
    }
    return text;
}

long peakResidentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

void endProgram(pid_t pid)
{
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TITLE SETTLE_MS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    const auto settle = std::chrono::milliseconds(std::atoi(argv[2]));

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_probe: cannot open the X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    int damageEvents = 0;
    int damageErrors = 0;
    if (XDamageQueryExtension(display, &damageEvents, &damageErrors) == False) {
        std::fprintf(stderr, "startup_probe: the X server lacks the Damage extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto hasTitle = [&](Window window) {
        return textProperty(display, window, netWmName) == title ||
               textProperty(display, window, XA_WM_NAME) == title;
    };

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[3], nullptr, nullptr, argv + 3, environ) != 0) {
        std::perror("startup_probe: cannot start the program");
        return 2;
    }

    // Every new top-level window is watched for drawing from its creation on, so none is missed.
    // Mapped windows whose title did not match yet are watched for a title set later.
    std::set<Window> mapped;
    std::map<Window, Clock::time_point> firstDrawn;
    Window target = None;
    Clock::time_point shown;
    const auto done = [&] { return target != None && firstDrawn.count(target) > 0; };
    const auto found = [&](Window window) {
        target = window;
        shown = Clock::now();
        // Drawing before the window was mapped is not seen by anyone.
        firstDrawn.erase(window);
    };
    while (!done()) {
        while (!done() && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == damageEvents + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                XDamageSubtract(display, damage.damage, None, None);
                if (target == None || damage.drawable == target) {
                    firstDrawn.try_emplace(damage.drawable, Clock::now());
                }
            } else if (target != None) {
                continue;
            } else if (event.type == MapNotify && event.xmap.event == root) {
                const Window window = event.xmap.window;
                XSelectInput(display, window, PropertyChangeMask);
                if (hasTitle(window)) {
                    found(window);
                } else {
                    mapped.insert(window);
                }
            } else if (event.type == UnmapNotify && event.xunmap.event == root) {
                mapped.erase(event.xunmap.window);
            } else if (event.type == PropertyNotify && mapped.count(event.xproperty.window) > 0 &&
                       (event.xproperty.atom == netWmName || event.xproperty.atom == XA_WM_NAME) &&
                       hasTitle(event.xproperty.window)) {
                found(event.xproperty.window);
            }
        }
        if (done()) {
            break;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "startup_probe: the program ended before its window showed\n");
            return 1;
        }
        if (Clock::now() - start > GiveUpAfter) {
            std::fprintf(stderr, "startup_probe: no window titled \"%s\" drawn\n", title.c_str());
            endProgram(pid);
            return 1;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 100);
    }

    std::this_thread::sleep_for(settle);
    const long peakKib = peakResidentKib(pid);
    endProgram(pid);
    XCloseDisplay(display);
    const auto milliseconds = [&](Clock::time_point moment) {
        return std::chrono::duration<double, std::milli>(moment - start).count();
    };
    std::printf("%.2f %.2f %ld\n", milliseconds(shown), milliseconds(firstDrawn[target]), peakKib);
    return 0;
}
