#pragma once

#include <QColor>

class QWidget;

namespace platform {

// The design's own colours: headings, the About box's title, the exit screen's frames and the
// focus ring on light faces; links on white.
inline const QColor DarkBlue(0, 0, 128);
inline const QColor LinkBlue(0, 0, 255);

// The windows are drawn in fixed colours: black text on white or on the light face of buttons,
// and the colours the layout gives some controls. A desktop colour scheme (a dark one, say) must
// not reach them, or black-on-white texts turn white on the white frames. This gives the form a
// palette in which every role of every colour group is set, so nothing is left to inherit from
// the desktop, and does the same for every control it holds at the time, keeping the colours a
// control was given itself: call it once the controls are made. `background` is the form's face
// (invalid: the light face of the standard style).
void applyDesignPalette(QWidget* form, const QColor& background = QColor());

} // namespace platform
