// Saves what an X11 window shows, by its window id, as a PNG file: the screenshots of the README
// and the metainfo are taken with it from the real program on a virtual display.
//
// Usage: grab-window WINDOW_ID FILE.png [X Y WIDTH HEIGHT]
//   With a rectangle (pixels from the window's top left corner) only that part is saved.

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <array>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3 && arguments.size() != 7) {
        std::fprintf(stderr, "usage: grab-window WINDOW_ID FILE.png [X Y WIDTH HEIGHT]\n");
        return 2;
    }
    bool isNumber = false;
    const WId window = arguments.at(1).toULongLong(&isNumber, 0);
    // The whole window unless a rectangle is given.
    std::array<int, 4> rectangle{0, 0, -1, -1};
    for (std::size_t i = 0; i < rectangle.size() && isNumber && arguments.size() == 7; ++i) {
        rectangle[i] = arguments.at(3 + static_cast<int>(i)).toInt(&isNumber);
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!isNumber || screen == nullptr) {
        std::fprintf(stderr,
                     "grab-window: no window id, a rectangle that is not numbers, or no screen\n");
        return 2;
    }
    const QPixmap picture =
        screen->grabWindow(window, rectangle[0], rectangle[1], rectangle[2], rectangle[3]);
    if (picture.isNull() || !picture.save(arguments.at(2), "PNG")) {
        std::fprintf(stderr, "grab-window: could not grab or save the window\n");
        return 1;
    }
    return 0;
}
