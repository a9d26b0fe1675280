#pragma once

#include <QProxyStyle>

namespace platform {

// A widget's own style, except that on request the text cursor is drawn no wider than nothing:
// a text box draws itself with it as it will look once the cursor blinks off or the focus leaves.
class CursorHidingStyle final : public QProxyStyle
{
    Q_OBJECT

public:
    // Takes the base style over.
    explicit CursorHidingStyle(QStyle* base);

    void setHidesCursor(bool hides);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    bool hidesCursor_ = false;
};

} // namespace platform
