/*
 * Decides, before the toolkit is asked for a window, whether it would draw through X11 or Wayland
 * with no display to go to, and writes the sentences printed when it would or when an X display
 * cannot be reached. currentDisplaySettings gathers the command line and three environment
 * variables as views into argv and the environment, so those must stay unchanged while the
 * settings are used. lacksGraphicalDisplay and x11DisplayName read only that struct, so any
 * settings can be passed to them. Both messages end with the same advice from appendWayOut.
 */
#include "platform/session/GraphicalDisplay.h"

#include <cstdlib>

namespace platform {
namespace {

#if defined(_WIN32) || defined(__APPLE__) || defined(__ANDROID__)
constexpr bool DefaultPlatformNeedsDisplay = false;
#else
constexpr bool DefaultPlatformNeedsDisplay = true;
#endif

// An unset variable reads as empty text, the same as one set to nothing.
std::string_view environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// The toolkit takes "--platform" for "-platform", as it does for all its options.
bool isOption(std::string_view argument, std::string_view option)
{
    // Only one dash is dropped, so "--platform" and "-platform" compare equal.
    if (argument.starts_with("--")) {
        argument.remove_prefix(1);
    }
    return argument == option;
}

// X11 and Wayland, under any of the toolkit's names for them (xcb, wayland, wayland-egl, ...);
// no name is the toolkit's default.
bool needsDisplayServer(std::string_view platformName, bool defaultNeedsDisplay)
{
    // "wayland-egl" gives true and "offscreen" false; an empty name falls back to the platform's
    // default.
    return platformName.empty()
               ? defaultNeedsDisplay
               : platformName.starts_with("xcb") || platformName.starts_with("wayland");
}

// The end of both display messages: where the program does start.
std::string& appendWayOut(std::string& message, std::string_view program)
{
    return message
        .append(", so start it from a desktop session, or on a virtual display with: xvfb-run -a ")
        .append(program)
        .append("\n");
}

} // namespace

DisplaySettings currentDisplaySettings(int argc, char** argv)
{
    DisplaySettings settings;
    // Index 0, the program's name, is left out.
    for (int i = 1; i < argc; ++i) {
        settings.arguments.emplace_back(argv[i]);
    }
    settings.qpaPlatform = environmentValue("QT_QPA_PLATFORM");
    settings.x11Display = environmentValue("DISPLAY");
    settings.waylandDisplay = environmentValue("WAYLAND_DISPLAY");
    settings.defaultPlatformNeedsDisplay = DefaultPlatformNeedsDisplay;
    return settings;
}

bool lacksGraphicalDisplay(const DisplaySettings& settings)
{
    std::string_view platforms = settings.qpaPlatform;
    bool displayNamed = !settings.x11Display.empty() || !settings.waylandDisplay.empty();
    const auto& arguments = settings.arguments;
    // An option in last place has no value and is skipped; a later "-platform" overrides an
    // earlier one and QT_QPA_PLATFORM.
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (isOption(arguments[i], "-platform")) {
            platforms = arguments[i + 1];
        } else if (isOption(arguments[i], "-display")) {
            // An empty "-display" value names nothing, but it never clears a display the
            // environment named.
            displayNamed = displayNamed || !arguments[i + 1].empty();
        }
    }
    // Any named display settles it: whether it answers is learnt only when the toolkit connects.
    if (displayNamed) {
        return false;
    }
    // A list such as "wayland;xcb" is tried in order; one platform that needs no display will do.
    // Options follow a platform's name after a colon ("xcb:nograb").
    while (true) {
        // For "wayland;offscreen", "wayland" needs a display, so the loop goes on, and "offscreen"
        // then returns false.
        const std::size_t end = platforms.find(';');
        const std::string_view entry = platforms.substr(0, end);
        if (!needsDisplayServer(entry.substr(0, entry.find(':')),
                                settings.defaultPlatformNeedsDisplay)) {
            return false;
        }
        // Every entry needed a display server.
        if (end == std::string_view::npos) {
            return true;
        }
        platforms.remove_prefix(end + 1);
    }
}

std::string noGraphicalDisplayMessage(std::string_view program)
{
    std::string message(program);
    message.append(": no graphical display was found (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    return appendWayOut(message, program);
}

std::string_view x11DisplayName(const DisplaySettings& settings)
{
    // Each later "-display" argument overrides DISPLAY and any earlier one.
    std::string_view display = settings.x11Display;
    const auto& arguments = settings.arguments;
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (isOption(arguments[i], "-display")) {
            display = arguments[i + 1];
        }
    }
    return display;
}

std::string unreachableDisplayMessage(std::string_view program, std::string_view display)
{
    std::string message;
    message.append(program);
    // Empty only when neither DISPLAY nor "-display" gave a name.
    if (display.empty()) {
        message.append(": the X display could not be opened (DISPLAY is not set)");
    } else {
        message.append(": the graphical display ").append(display).append(" could not be opened");
    }
    return appendWayOut(message, program);
}

} // namespace platform
