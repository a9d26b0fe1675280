#pragma once

namespace platform {

// Lets assistive technologies see the program's own kinds of controls as what they are: link
// labels as links that can be pressed, and the pages stacked on one rectangle as only the page in
// front (see AccessibleFrame and AccessibleLinkLabel). Call it once the application object exists
// and before the first window is built; calling it again does nothing.
void installAccessibleInterfaces();

} // namespace platform
