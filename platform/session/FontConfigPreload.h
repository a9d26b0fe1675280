#pragma once

#include <thread>

namespace platform {

// Reads the system's font configuration on a second thread. The toolkit reads it the first time a
// window needs a font, and that read is the largest single cost of starting (some 27 million
// instructions, the same for any program with text); started before the application connects to
// the display, it runs beside that connection on another core instead of after it. The toolkit
// then finds the configuration loaded. Waits for the thread when destroyed.
class FontConfigPreload
{
public:
    FontConfigPreload();
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

    // Returns once the configuration is loaded (or failed to load, in which case the toolkit
    // tries again itself). Call it before anything asks for a font.
    void wait();

private:
    std::thread reader_;
};

} // namespace platform
