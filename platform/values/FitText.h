#pragma once

class QAbstractButton;
class QLabel;

namespace platform {

// The layout was drawn for Verdana; where another face stands in and a caption would be cut
// off, its font shrinks in small steps until the whole caption fits, and no further.

// A one-line label: the caption fits the label's width.
void shrinkFontToFit(QLabel* label);

// A word-wrapped label: the wrapped paragraph fits the label's height.
void shrinkWrappedFontToFit(QLabel* label);

// A check box: the caption fits the room beside the box.
void shrinkFontToFit(QAbstractButton* checkBox);

} // namespace platform
