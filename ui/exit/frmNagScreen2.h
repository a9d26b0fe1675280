#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class LinkLabel;
}

// The exit screen: shown when the main window closes, it stays the program's only window until
// it is closed, and closing it in any way ends the program. It asks for support of the
// publisher's forum with one of four messages, links to the forum and the software catalogue,
// and carries the refer-a-friend panel.
class frmNagScreen2 : public QWidget
{
    Q_OBJECT

public:
    explicit frmNagScreen2(QWidget* parent = nullptr);

    // Creates the screen unless one exists, shows it without taking the activation and returns
    // it; nothing when it could not be shown.
    static frmNagScreen2* ShowModeless();

    // Event handlers.
    void Form_Load();
    void Form_Unload();
    void Check1_Click();
    void lblGoToHome_Click();
    void cmdClose_Click();

    // The refer-a-friend panel. A prompted field clears its prompt when it receives the focus and
    // gets it back when it loses the focus with nothing but blanks in it.
    void txtName_GotFocus();
    void txtEmail_GotFocus();
    void txtFriendName_GotFocus();
    void txtFriendEmail_GotFocus();
    void txtMessage_GotFocus();
    void txtName_LostFocus();
    void txtEmail_LostFocus();
    void txtFriendName_LostFocus();
    void txtFriendEmail_LostFocus();
    void txtMessage_LostFocus();
    // E-mail addresses hold no blanks: a typed blank is refused with a message.
    void txtEmail_KeyPress(int& keyAscii);
    void txtFriendEmail_KeyPress(int& keyAscii);
    // Captures the five entries, checks the two addresses, then hands over to SendReferral.
    void cmdSubmit_Click();

    // The support message with the given index (0 to 3), the forum's site name filled in.
    static QString SupportMessage(int index);
    static QString CataloguePromotion();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createReferAFriendPanel();
    void refuseBlank(int& keyAscii, QLineEdit* box);
    QString messageText() const;

    QLabel* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* cmdClose = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QLabel* Label3 = nullptr;
    platform::LinkLabel* lblGoToHome = nullptr;

    // Inside Frame2.
    QLineEdit* txtName = nullptr;
    QPushButton* cmdSubmit = nullptr;
    QLineEdit* txtEmail = nullptr;
    QLineEdit* txtFriendEmail = nullptr;
    QLineEdit* txtFriendName = nullptr;
    QPlainTextEdit* txtMessage = nullptr;
};
