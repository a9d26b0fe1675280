#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace platform {
class LinkLabel;
}

// The About box: fixed texts, two links and an OK button that is both the default and the cancel
// button. It holds no data; each showing is a new box.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);

    void lblHomePage_Click();
    void lblCobrand_Click();
    void cmdOK_Click();

private:
    void createControls();

    QLabel* picIcon = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    platform::LinkLabel* lblHomePage = nullptr;
    QLabel* Label3 = nullptr;
    platform::LinkLabel* lblCobrand = nullptr;
    QFrame* Line2 = nullptr;
    QPushButton* cmdOK = nullptr;
};
