#pragma once

#include <QGroupBox>

namespace platform {

// A frame drawn by itself: white inside a thin grey border with rounded corners. A caption lowers
// the border by four fifths of a line and sits in that band, breaking the border where they meet.
//
// On a container of one plain colour (a white frame, or a widget filled with a solid colour) the
// frame paints its whole rectangle, the corners and the caption band in the container's colour:
// a frame stacked on top of another then hides it entirely, and the toolkit leaves the one behind
// unpainted. On anything else only the inside of the border is painted and what lies behind shows
// around it.
class WhiteFrame final : public QGroupBox
{
    Q_OBJECT

public:
    explicit WhiteFrame(const QString& caption, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect borderRect() const;
    QRect captionBand() const;
    void takeSurround();

    // The container's colour around the border; invalid when it has no single one.
    QColor surround_;
};

} // namespace platform
