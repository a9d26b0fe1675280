#pragma once

#include <QGroupBox>

namespace platform {

// A frame drawn by itself: white inside a thin grey border with rounded corners. A caption lowers
// the border by four fifths of a line and sits in that band, breaking the border where they meet.
// Only the inside of the border is painted, so the corners of whatever lies behind show around it.
class WhiteFrame final : public QGroupBox
{
    Q_OBJECT

public:
    explicit WhiteFrame(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect borderRect() const;
    QRect captionBand() const;
};

} // namespace platform
