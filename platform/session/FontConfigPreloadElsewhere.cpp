#include "platform/session/FontConfigPreload.h"

// Without fontconfig the toolkit reads its fonts its own way; there is nothing to read ahead.
namespace platform {

FontConfigPreload::FontConfigPreload() = default;

FontConfigPreload::~FontConfigPreload() = default;

void FontConfigPreload::wait() {}

} // namespace platform
