#pragma once

#include <QComboBox>

namespace platform {

// A combo box that builds its drop-down list only when the list is first needed. QComboBox builds
// the list as soon as the box is given a font, just to hand the font on; the list takes the box's
// font by itself whenever it is built.
class LazyListComboBox final : public QComboBox
{
    Q_OBJECT

public:
    explicit LazyListComboBox(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
};

} // namespace platform
