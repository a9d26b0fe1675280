#pragma once

#include <QMainWindow>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class ReadingSelection;

namespace platform {
class LinkLabel;
}

// The one working window: a name-entry page and a result page sharing one rectangle, a banner
// link above them and a promotion frame below. The page in front is shown, the other hidden.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMain(QWidget* parent = nullptr);

    // Event handlers, in the order the window runs them.
    void Form_Load();
    void cboName_Click();
    bool ValidateNameInput();
    void cmdProceed_Click();
    void ShowResult();
    void cmdBack_Click();
    void txtNameFirst_KeyPress(int& keyAscii);
    void txtNameLast_KeyPress(int& keyAscii);
    // Runs whenever the window closes, whatever closed it; it never keeps the window open.
    void Form_Unload();

    bool isFullNameMode() const;

    // Menu entries and link labels.
    void mnuExit_Click();
    void mnuOnline_Click();
    void mnuVisit_Click();
    void mnuUpdate_Click();
    void mnuAbout_Click();
    void mnuDonate_Click();
    void Label14_Click();
    void lblCobrand_Click();
    void lblFullBrand_Click();

    // Decides once per run which of the two promotion labels is seen and clicked.
    void CoBrand_Randomize();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Hands over to the exit screen; false when it could not be shown.
    virtual bool showExitScreen();

private:
    void createControls();
    void setTabOrder();
    void createMenus();
    void createLinkLabels();
    // Shows the page, gives the focus to `focus` (if not null) and hides the other page.
    void bringPageToFront(QWidget* page, QWidget* focus);
    void showInFront(QWidget* page);
    void refuseNameKey(int& keyAscii, QLineEdit* box, const char* message);

    QWidget* workingArea_ = nullptr;
    // Another program destroyed the native window.
    bool windowLost_ = false;
    platform::LinkLabel* Label14 = nullptr;
    platform::LinkLabel* lblCobrand = nullptr;
    platform::LinkLabel* lblFullBrand = nullptr;
    QGroupBox* fraMain = nullptr;
    QGroupBox* fraResult = nullptr;
    QGroupBox* fraFullBrand = nullptr;
    QGroupBox* fraName = nullptr;
    QGroupBox* fraFullName = nullptr;
    QGroupBox* fraNickName = nullptr;
    QComboBox* cboName = nullptr;
    QLineEdit* txtNameFirst = nullptr;
    QLineEdit* txtNameLast = nullptr;
    QLineEdit* txtNickName = nullptr;
    QPushButton* cmdProceed = nullptr;
    QPushButton* cmdBack = nullptr;
    std::array<QLabel*, 6> lblLabel{};
    std::array<QLabel*, 3> lblResult{};
    ReadingSelection* reading_ = nullptr;
};
