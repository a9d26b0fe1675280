#include "ui/main/frmMain.h"

#include "engine/CurrentReading.h"
#include "engine/InterpretationCatalogue.h"
#include "engine/NameNumber.h"
#include "platform/controls/EnterPressesButton.h"
#include "platform/controls/FocusRing.h"
#include "platform/controls/KeyPressFilter.h"
#include "platform/controls/LazyListComboBox.h"
#include "platform/controls/LinkLabel.h"
#include "platform/controls/TextBox.h"
#include "platform/controls/WhiteFrame.h"
#include "platform/services/Services.h"
#include "platform/values/ApplicationTitle.h"
#include "platform/values/DesignPalette.h"
#include "platform/values/Fonts.h"
#include "platform/values/KeyCharacter.h"
#include "platform/values/Text.h"
#include "platform/values/Twips.h"
#include "platform/windows/DestroyedOutside.h"
#include "platform/windows/WindowPlacement.h"
#include "ui/design/FormControls.h"
#include "ui/exit/frmNagScreen2.h"
#include "ui/main/ReadingSelection.h"
#include "ui/main/frmAbout.h"
#include "web/Hosts.h"
#include "web/modHelp.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <cstdint>
#include <utility>

namespace {

using design::makeLabel;
using platform::makeTextBox;
using platform::TextPoints;
using platform::verdana;

constexpr int FullNameEntry = 0;

// Frames are white inside their border.
QGroupBox* makeFrame(QWidget* container, const char* name, const QString& caption, QRect rect)
{
    return design::place(new platform::WhiteFrame(caption, container), name, rect);
}

QPushButton* makeButton(QWidget* container, const char* name, const QString& caption, QRect rect)
{
    auto* button = design::place(new QPushButton(caption, container), name, rect);
    button->setFont(verdana(TextPoints, true));
    button->setAutoDefault(false);
    new platform::EnterPressesButton(button);
    return button;
}

bool isAcceptedNameKey(int keyAscii)
{
    return (keyAscii >= 'A' && keyAscii <= 'Z') || (keyAscii >= 'a' && keyAscii <= 'z') ||
           keyAscii == platform::CharacterCode::Backspace;
}

// Blue, underlined, bold and centred on white, with the hand pointer.
platform::LinkLabel* makeBannerLink(QWidget* container, const char* name, const QString& caption,
                                    QRect rect)
{
    platform::LinkLabel* link = design::makeLink(container, name, caption, rect,
                                                 verdana(TextPoints, true), platform::LinkBlue);
    link->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    link->setWordWrap(true);
    design::fillBackground(link, Qt::white);
    return link;
}

void nameMenuItem(QAction* item, const char* name)
{
    item->setObjectName(QString::fromLatin1(name));
}

// Whether the key is the access key of the button's caption, e.g. Alt+D for "&Do It Once Again".
bool pressesAccessKeyOf(const QKeyEvent& event, const QAbstractButton& button)
{
    const QKeySequence accessKey = QKeySequence::mnemonic(button.text());
    const QKeyCombination pressed(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key()));
    return !accessKey.isEmpty() && QKeySequence(pressed) == accessKey;
}

void setFocusTo(QWidget* widget)
{
    if (widget != nullptr) {
        widget->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(platform::fromUtf8(platform::WindowCaption));
    setFont(verdana());
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    menuBar()->setObjectName(QStringLiteral("menuBar"));
    createControls();
    createLinkLabels();
    createMenus();
    setTabOrder();
    platform::applyDesignPalette(this);
    new platform::FocusRing(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Another program destroying the window leaves nothing to close or hand over from: the
    // program ends, as after its exit screen.
    platform::whenDestroyedOutside(this, [this] {
        windowLost_ = true;
        modHelp::EndProgram();
    });
    Form_Load();
    platform::placeOnScreen(this);
}

void frmMain::createControls()
{
    using platform::twipsRect;

    workingArea_ = new QWidget(this);
    workingArea_->setObjectName(QStringLiteral("workingArea"));
    workingArea_->setFixedSize(platform::twipsToPixels(5550), platform::twipsToPixels(5820));
    design::fillBackground(workingArea_, Qt::white);
    setCentralWidget(workingArea_);

    fraMain = makeFrame(workingArea_, "fraMain", QString(), twipsRect(25, 480, 5500, 4335));
    fraResult = makeFrame(workingArea_, "fraResult", platform::fromUtf8(platform::ApplicationTitle),
                          twipsRect(25, 480, 5500, 4335));
    fraResult->setFont(verdana(9, true));
    fraFullBrand =
        makeFrame(workingArea_, "fraFullBrand", QString(), twipsRect(23, 4815, 5500, 1000));

    // Entry page.
    lblLabel[0] =
        makeLabel(fraMain, "lblLabel_0",
                  QStringLiteral("Do you know what you truly want in life? Or are you still "
                                 "confused? Know more about your desires and potentials "
                                 "with Tarvo Viziv Ezezu Ruvera Dezaze."));
    lblLabel[0]->setGeometry(twipsRect(435, 360, 4680, 855));
    lblLabel[0]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblLabel[0]->setWordWrap(true);
    lblLabel[0]->setFont(verdana(TextPoints, true));

    fraName =
        makeFrame(fraMain, "fraName", QStringLiteral("Name"), twipsRect(975, 1560, 3600, 1800));
    fraName->setFont(verdana(TextPoints, true));

    cboName = new platform::LazyListComboBox(fraName);
    cboName->setObjectName(QStringLiteral("cboName"));
    cboName->setFont(verdana(9.75));
    cboName->move(platform::twipsToPixels(120), platform::twipsToPixels(360));
    cboName->setFixedWidth(platform::twipsToPixels(3375));

    fraFullName = makeFrame(fraName, "fraFullName", QString(), twipsRect(120, 855, 3375, 800));
    fraNickName = makeFrame(fraName, "fraNickName", QString(), twipsRect(120, 855, 3375, 800));
    for (QGroupBox* inner : {fraFullName, fraNickName}) {
        inner->setFont(verdana());
    }

    lblLabel[3] = makeLabel(fraFullName, "lblLabel_3", QStringLiteral("First"));
    lblLabel[3]->move(platform::twipsToPixels(120), platform::twipsToPixels(120));
    lblLabel[3]->adjustSize();
    lblLabel[5] = makeLabel(fraFullName, "lblLabel_5", QStringLiteral("Last"));
    lblLabel[5]->move(platform::twipsToPixels(1755), platform::twipsToPixels(120));
    lblLabel[5]->adjustSize();

    txtNameFirst = makeTextBox(fraFullName, "txtNameFirst", twipsRect(120, 360, 1500, 345));
    txtNameLast = makeTextBox(fraFullName, "txtNameLast", twipsRect(1755, 360, 1500, 345));
    txtNickName = makeTextBox(fraNickName, "txtNickName", twipsRect(120, 240, 3100, 345));
    // What a screen reader announces: the boxes by their captions, the selector by its frame's.
    txtNameFirst->setAccessibleName(lblLabel[3]->text());
    txtNameLast->setAccessibleName(lblLabel[5]->text());
    cboName->setAccessibleName(fraName->title());

    cmdProceed =
        makeButton(fraMain, "cmdProceed", QStringLiteral("&Get My Viziv Ezezu Ruvera Dezaze"),
                   twipsRect(975, 3720, 3600, 375));

    // Result page.
    cmdBack = makeButton(fraResult, "cmdBack", QStringLiteral("&Do It Once Again"),
                         twipsRect(975, 3720, 3600, 375));

    lblResult[0] = makeLabel(fraResult, "lblResult_0", QString());
    lblResult[0]->setGeometry(twipsRect(270, 360, 4995, 795));
    lblResult[0]->setWordWrap(true);
    lblResult[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblResult[0]->setFont(verdana(TextPoints, true));

    lblResult[1] = makeLabel(fraResult, "lblResult_1", QString());
    // Sized to its heading by ShowResult. Left without a size, showing the window would size the
    // empty label first, loading its large font long before any heading needs it.
    lblResult[1]->setGeometry(platform::twipsToPixels(240), platform::twipsToPixels(1320), 0, 0);
    lblResult[1]->setFont(verdana(12, true));
    design::setTextColour(lblResult[1], platform::DarkBlue);

    lblResult[2] = makeLabel(fraResult, "lblResult_2", QString());
    lblResult[2]->setGeometry(twipsRect(240, 1665, 5000, 1800));
    lblResult[2]->setWordWrap(true);
    lblResult[2]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblResult[2]->setFont(verdana());

    // The note, the heading and the paragraph, as they stand from top to bottom.
    reading_ = new ReadingSelection(this, {lblResult[0], lblResult[1], lblResult[2]});

    new platform::KeyPressFilter(txtNameFirst,
                                 [this](int& keyAscii) { txtNameFirst_KeyPress(keyAscii); });
    new platform::KeyPressFilter(txtNameLast,
                                 [this](int& keyAscii) { txtNameLast_KeyPress(keyAscii); });
    // A change made by the program raises the handler as well as a pick; picking the entry that
    // is already selected raises it too (bringing a frame forward twice is harmless).
    connect(cboName, &QComboBox::currentIndexChanged, this, &frmMain::cboName_Click);
    connect(cboName, &QComboBox::activated, this, &frmMain::cboName_Click);
    connect(cmdProceed, &QPushButton::clicked, this, &frmMain::cmdProceed_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmMain::cmdBack_Click);
}

void frmMain::setTabOrder()
{
    // The links come after the controls; only the promotion label in front is reached.
    design::chainTabOrder({txtNameFirst, txtNameLast, cmdProceed, txtNickName, cmdBack, cboName,
                           Label14, lblCobrand, lblFullBrand});
}

void frmMain::Form_Load()
{
    cboName->addItem(QStringLiteral("Enter Your Full Name"));
    cboName->addItem(QStringLiteral("Enter Your Nickname"));
    cboName->setCurrentIndex(FullNameEntry);
    showInFront(fraFullName);
    bringPageToFront(fraMain, txtNameFirst);
}

bool frmMain::isFullNameMode() const
{
    return cboName->currentIndex() == FullNameEntry;
}

void frmMain::cboName_Click()
{
    if (isFullNameMode()) {
        showInFront(fraFullName);
        return;
    }
    // The nickname box has no caption; the entry picked in the selector names it.
    txtNickName->setAccessibleName(cboName->currentText());
    showInFront(fraNickName);
    setFocusTo(txtNickName);
}

bool frmMain::ValidateNameInput()
{
    using platform::MsgBoxStyle::Critical;
    if (isFullNameMode()) {
        if (platform::trimBlanks(txtNameFirst->text()).isEmpty()) {
            platform::MsgBox(QStringLiteral("Please Enter First Name"), Critical);
            setFocusTo(txtNameFirst);
            return false;
        }
        if (platform::trimBlanks(txtNameLast->text()).isEmpty()) {
            platform::MsgBox(QStringLiteral("Please Enter Last Name"), Critical);
            setFocusTo(txtNameLast);
            return false;
        }
        return true;
    }
    if (platform::trimBlanks(txtNickName->text()).isEmpty()) {
        platform::MsgBox(QStringLiteral("Please Enter Nick Name"), Critical);
        setFocusTo(txtNickName);
        return false;
    }
    return true;
}

void frmMain::cmdProceed_Click()
{
    if (!ValidateNameInput()) {
        return;
    }
    // First and last name are joined with nothing between them.
    const QString nameString = isFullNameMode() ? platform::trimBlanks(txtNameFirst->text()) +
                                                      platform::trimBlanks(txtNameLast->text())
                                                : platform::trimBlanks(txtNickName->text());
    modVizivEzezuRuveraDezaze::currentReading().nameString = platform::toU16(nameString);
    ShowResult();
    // The keyboard's focus goes with the page when it was on the one that goes.
    QWidget* focused = focusWidget();
    bringPageToFront(fraResult,
                     focused != nullptr && fraMain->isAncestorOf(focused) ? cmdBack : nullptr);
}

void frmMain::ShowResult()
{
    using namespace modVizivEzezuRuveraDezaze;
    CurrentReading& reading = currentReading();
    reading.number = HeartDesireNumber(reading.nameString);
    reading.interpretationText = std::string(InterpretationText(reading.number));

    lblResult[0]->setText(platform::fromUtf8(GeneralNote));
    lblResult[1]->setText(platform::fromUtf8(ResultHeading(reading.number)));
    lblResult[1]->adjustSize();
    lblResult[2]->setText(platform::fromUtf8(reading.interpretationText));
}

void frmMain::cmdBack_Click()
{
    showInFront(fraFullName);
    txtNameFirst->setText(QString());
    txtNameLast->setText(QString());
    txtNickName->setText(QString());
    cboName->setCurrentIndex(FullNameEntry);
    bringPageToFront(fraMain, txtNameFirst);
}

void frmMain::txtNameFirst_KeyPress(int& keyAscii)
{
    refuseNameKey(keyAscii, txtNameFirst, "First Name Can Accept Text Only");
}

void frmMain::txtNameLast_KeyPress(int& keyAscii)
{
    refuseNameKey(keyAscii, txtNameLast, "Last Name Can Accept Text Only");
}

void frmMain::refuseNameKey(int& keyAscii, QLineEdit* box, const char* message)
{
    if (isAcceptedNameKey(keyAscii)) {
        return;
    }
    platform::MsgBox(QString::fromLatin1(message), platform::MsgBoxStyle::Critical);
    keyAscii = 0;
    setFocusTo(box);
}

void frmMain::Form_Unload()
{
    // Closed while "&Get My Viziv Ezezu Ruvera Dezaze" is held down, or without an exit screen to
    // hand over to, the program would go on with no window at all, and its lock would refuse
    // every later start: it ends instead. So it does when the window is already gone.
    if (windowLost_ || cmdProceed->isDown() || !showExitScreen()) {
        modHelp::EndProgram();
    }
}

bool frmMain::showExitScreen()
{
    return frmNagScreen2::ShowModeless() != nullptr;
}

void frmMain::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void frmMain::bringPageToFront(QWidget* page, QWidget* focus)
{
    // Only the buttons of the page in front answer their access keys.
    const bool entryInFront = page == fraMain;
    cmdProceed->setShortcut(entryInFront ? QKeySequence::mnemonic(cmdProceed->text())
                                         : QKeySequence());
    cmdBack->setShortcut(entryInFront ? QKeySequence() : QKeySequence::mnemonic(cmdBack->text()));
    reading_->setActive(!entryInFront);
    // The page comes up and takes the focus before the other one goes: hiding the control that
    // has the focus would pass it on to the next control of the window first.
    page->show();
    setFocusTo(focus);
    showInFront(page);
}

void frmMain::showInFront(QWidget* page)
{
    // The pages that share one rectangle, in pairs: the one in front is shown, the other hidden.
    const std::array<std::pair<QWidget*, QWidget*>, 3> pairs{
        {{fraMain, fraResult}, {fraFullName, fraNickName}, {lblFullBrand, lblCobrand}}};
    for (const auto& [one, other] : pairs) {
        if (page == one || page == other) {
            page->show();
            (page == one ? other : one)->hide();
        }
    }
}

bool frmMain::event(QEvent* event)
{
    // "&Donate" on the menu bar and "&Do It Once Again" share Alt+D. While the result page is in
    // front the button that is seen wins; left to the shortcut map, the clash would make the key
    // do nothing at all.
    if (event->type() == QEvent::ShortcutOverride &&
        pressesAccessKeyOf(*static_cast<QKeyEvent*>(event), *cmdBack) && cmdBack->isVisible()) {
        event->accept();
        cmdBack->animateClick();
        return true;
    }
    return QMainWindow::event(event);
}

void frmMain::createMenus()
{
    QMenuBar* bar = menuBar();
    // Drawn by the program itself, so that "&Donate" stays a command on the bar on desktops that
    // would move menus into a global one.
    bar->setNativeMenuBar(false);

    QMenu* mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    nameMenuItem(mnuFile->menuAction(), "mnuFile");
    QAction* mnuExit = mnuFile->addAction(QStringLiteral("E&xit"));
    nameMenuItem(mnuExit, "mnuExit");

    QMenu* mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    nameMenuItem(mnuHelp->menuAction(), "mnuHelp");
    QAction* mnuOnline = mnuHelp->addAction(QStringLiteral("&Online Help"));
    nameMenuItem(mnuOnline, "mnuOnline");
    QAction* mnuVisit = mnuHelp->addAction(QStringLiteral("&Visit Us Online"));
    nameMenuItem(mnuVisit, "mnuVisit");
    nameMenuItem(mnuHelp->addSeparator(), "mnuSep2");
    QAction* mnuUpdate = mnuHelp->addAction(QStringLiteral("Check for Software &Update"));
    nameMenuItem(mnuUpdate, "mnuUpdate");
    nameMenuItem(mnuHelp->addSeparator(), "mnuSep3");
    QAction* mnuAbout = mnuHelp->addAction(QStringLiteral("&About Software"));
    nameMenuItem(mnuAbout, "mnuAbout");

    // A command on the bar itself: its access key runs it at once, no submenu opens.
    QAction* mnuDonate = bar->addAction(QStringLiteral("&Donate"));
    nameMenuItem(mnuDonate, "mnuDonate");

    connect(mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);
    connect(mnuOnline, &QAction::triggered, this, &frmMain::mnuOnline_Click);
    connect(mnuVisit, &QAction::triggered, this, &frmMain::mnuVisit_Click);
    connect(mnuUpdate, &QAction::triggered, this, &frmMain::mnuUpdate_Click);
    connect(mnuAbout, &QAction::triggered, this, &frmMain::mnuAbout_Click);
    connect(mnuDonate, &QAction::triggered, this, &frmMain::mnuDonate_Click);
}

void frmMain::createLinkLabels()
{
    using platform::twipsRect;

    Label14 = makeBannerLink(workingArea_, "Label14",
                             QStringLiteral("The Most Popular Online Quorel Discussion Forum. "
                                            "Click Here To Visit ") +
                                 platform::fromUtf8(web::PublisherSiteWwwDisplayName) +
                                 QStringLiteral(" Now."),
                             twipsRect(120, 30, 5310, 435));

    // Both promotion labels fill the same rectangle; only the one in front is shown.
    lblCobrand = makeBannerLink(
        fraFullBrand, "lblCobrand",
        QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic to "
                       "your site. Put your site's name &  link here. See \"Help\" for details. "
                       "Click Here for more info on co-branding."),
        twipsRect(120, 120, 5235, 840));
    lblFullBrand = makeBannerLink(
        fraFullBrand, "lblFullBrand",
        QStringLiteral("Home Business Opportunity. Start your own Internet business and make "
                       "money online. Get this software fully branded for your website. Click "
                       "here for more details."),
        twipsRect(120, 120, 5235, 840));

    // Until the draw at start-up, the one made last.
    showInFront(lblFullBrand);
    connect(Label14, &platform::LinkLabel::clicked, this, &frmMain::Label14_Click);
    connect(lblCobrand, &platform::LinkLabel::clicked, this, &frmMain::lblCobrand_Click);
    connect(lblFullBrand, &platform::LinkLabel::clicked, this, &frmMain::lblFullBrand_Click);
}

void frmMain::mnuExit_Click()
{
    // The same request as the window's close button; whatever the unload decides stands.
    static_cast<void>(close());
}

void frmMain::mnuOnline_Click()
{
    modHelp::OpenOnlineHelpPage();
}

void frmMain::mnuVisit_Click()
{
    modHelp::OpenPublisherHomePage();
}

void frmMain::mnuUpdate_Click()
{
    modHelp::OpenDownloadPage();
}

void frmMain::mnuAbout_Click()
{
    // A new box for every showing, gone as soon as it closes. The guard covers the window being
    // destroyed while the box is still up.
    const QPointer<frmAbout> box = new frmAbout(this);
    // Destroyed by another program, the box would keep the main window waiting on it for good.
    platform::rejectWhenDestroyedOutside(box);
    box->exec();
    delete box.data();
}

void frmMain::mnuDonate_Click()
{
    modHelp::OpenDonatePage();
}

void frmMain::Label14_Click()
{
    modHelp::OpenPublisherHomePage();
}

void frmMain::lblCobrand_Click()
{
    modHelp::OpenCoBrandPage();
}

void frmMain::lblFullBrand_Click()
{
    modHelp::OpenFullyBrandedPage();
}

void frmMain::CoBrand_Randomize()
{
    const auto intCoBrandRandomNumber = static_cast<std::int16_t>(
        static_cast<int>(6 * platform::Services::random().nextFraction()) + 1);
    switch (intCoBrandRandomNumber) {
    case 2:
    case 4:
    case 6:
        showInFront(lblFullBrand);
        break;
    case 1:
    case 3:
    case 5:
        showInFront(lblCobrand);
        break;
    default:
        break;
    }
}
