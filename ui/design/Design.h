#pragma once

#include <QColor>

// The design's constants, shared by every form.
namespace design {

// The size of the design's face for ordinary text: captions, labels, buttons and boxes.
inline constexpr double TextPoints = 8.25;

// Headings, the About box's title and the exit screen's frames.
inline const QColor DarkBlue(0, 0, 128);
// Links on white.
inline const QColor LinkBlue(0, 0, 255);

} // namespace design
