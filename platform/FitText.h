#pragma once

class QLabel;

namespace platform {

// The layout was drawn for Verdana; where another face stands in and a one-line caption would
// be cut off, its font shrinks in small steps until the whole caption fits the label's width.
void shrinkFontToFit(QLabel* label);

} // namespace platform
