#pragma once

#include <QMessageBox>

namespace platform {

// A message box whose window is wide enough for the window manager to show its whole title, and
// whose title bar lies on the screen. The toolkit sizes a box by its text and buttons, and a
// short message under a long title would have the title cut short.
class TitledMessageBox final : public QMessageBox
{
    Q_OBJECT

public:
    TitledMessageBox(Icon icon, const QString& title, const QString& text, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void makeRoomForTitle();
};

} // namespace platform
