#pragma once

#include <QLineEdit>
#include <QRect>

namespace platform {

// A single-line text box as the forms were designed with it: the design face at 8.25 pt, black
// text, and whatever is typed or pasted kept whole, however long.
QLineEdit* makeTextBox(QWidget* container, const char* name, QRect rect);

} // namespace platform
