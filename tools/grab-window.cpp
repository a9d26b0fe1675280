// Saves what an X11 window shows, by its window id, as a PNG file: the screenshots of the README
// and the metainfo are taken with it from the real program on a virtual display.
//
// Usage: grab-window WINDOW_ID FILE.png

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: grab-window WINDOW_ID FILE.png\n");
        return 2;
    }
    bool isNumber = false;
    const WId window = arguments.at(1).toULongLong(&isNumber, 0);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!isNumber || screen == nullptr) {
        std::fprintf(stderr, "grab-window: no window id or no screen\n");
        return 2;
    }
    const QPixmap picture = screen->grabWindow(window);
    if (picture.isNull() || !picture.save(arguments.at(2), "PNG")) {
        std::fprintf(stderr, "grab-window: could not grab or save the window\n");
        return 1;
    }
    return 0;
}
