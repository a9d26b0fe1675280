#pragma once

#include <string_view>

namespace platform {

// Title of every message box; window captions add the version.
inline constexpr std::string_view ApplicationTitle = "Tarvo Viziv Ezezu Ruvera Dezaze";
inline constexpr std::string_view WindowCaption = "Tarvo Viziv Ezezu Ruvera Dezaze v1.0";

} // namespace platform
