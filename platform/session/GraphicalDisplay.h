#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What decides where the toolkit would draw the windows, read before it is asked to: asked
// without a display, it aborts with a message about reinstalling the program.
struct DisplaySettings
{
    std::vector<std::string_view> arguments; // the command line after the program's name
    std::string_view qpaPlatform;            // QT_QPA_PLATFORM
    std::string_view x11Display;             // DISPLAY
    std::string_view waylandDisplay;         // WAYLAND_DISPLAY
    // Whether the toolkit's own choice, when none is asked for, is X11 or Wayland: so on Linux
    // and the BSDs; Windows and macOS draw through platforms of their own.
    bool defaultPlatformNeedsDisplay = true;
};

DisplaySettings currentDisplaySettings(int argc, char** argv);

// True when the windows would go to X11 or Wayland and neither has a display to go to. Other
// platforms (offscreen, vnc, a frame buffer) need none.
bool lacksGraphicalDisplay(const DisplaySettings& settings);

// One plain sentence, with the line end, for the terminal the program was started from.
std::string noGraphicalDisplayMessage(std::string_view program);

// What the toolkit warns, naming the display, before it gives up on an X display it cannot reach
// (a stale DISPLAY in an ssh session, a display that was closed). Only the attempt itself tells:
// a second connection just to find out would slow every start.
inline constexpr char unreachableX11DisplayWarning[] = "could not connect to display";

// The X display the toolkit would connect to: the last "-display" argument, else DISPLAY.
std::string_view x11DisplayName(const DisplaySettings& settings);

// One plain sentence, with the line end, naming the display that could not be opened.
std::string unreachableDisplayMessage(std::string_view program, std::string_view display);

} // namespace platform
