#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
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
    void Form_Unload(int& cancel);
    void Check1_Click();
    void lblGoToHome_Click();
    void cmdClose_Click();

    // The support message with the given index (0 to 3), the forum's site name filled in.
    static QString SupportMessage(int index);
    static QString CataloguePromotion();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();

    QLabel* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* cmdClose = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QLabel* Label3 = nullptr;
    platform::LinkLabel* lblGoToHome = nullptr;
};
