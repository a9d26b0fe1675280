#include "ui/exit/frmNagScreen2.h"

#include "platform/controls/EnterPressesButton.h"
#include "platform/controls/FocusRing.h"
#include "platform/controls/KeyPressFilter.h"
#include "platform/controls/LinkLabel.h"
#include "platform/controls/TextBox.h"
#include "platform/services/Services.h"
#include "platform/values/ApplicationTitle.h"
#include "platform/values/DesignPalette.h"
#include "platform/values/FitText.h"
#include "platform/values/KeyCharacter.h"
#include "platform/values/Text.h"
#include "platform/values/Twips.h"
#include "platform/windows/DestroyedOutside.h"
#include "platform/windows/WindowPlacement.h"
#include "resources/ProgramIcon.h"
#include "ui/design/FormControls.h"
#include "ui/exit/modTellAFriend.h"
#include "web/Hosts.h"
#include "web/modHelp.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace {

using design::makeLabel;
using design::setTextColour;
using platform::TextPoints;
using platform::twipsRect;
using platform::verdana;

constexpr int ClientWidth = 11115;
constexpr int ClientHeight = 4725;
constexpr int IconPixels = 32;

// The colours the screen was drawn with, given as blue-green-red values.
QColor fromBgr(unsigned value)
{
    return {static_cast<int>(value & 0xFFU), static_cast<int>((value >> 8) & 0xFFU),
            static_cast<int>((value >> 16) & 0xFFU)};
}
const QColor CheckBoxBlue = fromBgr(0x00C00000U);
const QColor Yellow = fromBgr(0x0000FFFFU);

// A support message: its text pieces with the forum's site name between each two of them.
using SupportPieces = std::array<std::string_view, 4>;
constexpr std::array<SupportPieces, 4> SupportMessages{{
    {"Quorel Softwares, such as this can be created and maintained only with your support. The "
     "best way to support Velmora is to visit ",
     " regularly and take part in the discussions and other activities on the board.", "", ""},
    {"Visit ", " regularly. Support ",
     " by taking part in the discussions and other activities. These softwares cannot be "
     "supported and maintained, without you regularly visiting ",
     ""},
    {"", " is a FREE online discussion forum for all things quorel. To help ",
     " develop and maintain this software visit Velmora regularly.", ""},
    {"", " needs your help. All you need to do is visit ",
     " regularly and take part in the various discussions and activites to help us maintain and "
     "develop more Quorel Softwares.",
     ""},
}};
constexpr std::array<int, 4> SiteNameCounts{1, 3, 2, 2};

constexpr std::string_view CatalogueParagraph =
    "If you have enjoyed this software you will surely be interested in our other Quorel "
    "Softwares. Our collection reaches from name and birth-date readings to compatibility charts, "
    "daily number guides, lucky colour finders and handy little tools for the home and the "
    "office. Every program is light, quick to install and free to try, and each one is made with "
    "the same care as the one you have just used. Browse the whole catalogue, download whatever "
    "catches your eye and give it a try today. If a program brings you a smile or a useful "
    "insight, please share it with your friends and family, so that they can enjoy it too.";

// A prompted field of the refer-a-friend panel: it starts out showing its prompt, which also
// names it for assistive technology.
QLineEdit* makePromptedField(QWidget* container, const char* name, QLatin1StringView prompt,
                             QRect rect)
{
    QLineEdit* box = platform::makeTextBox(container, name, rect);
    box->setText(prompt);
    box->setAccessibleName(prompt);
    return box;
}

// Focus handlers: receiving the focus clears a field that shows its prompt (blanks around it
// do not count); losing it puts the prompt back into a field left empty or holding only blanks.
// Trimming removes the blank and nothing else; the comparison is exact, letter case included.
void clearPrompt(QLineEdit* box, QLatin1StringView prompt)
{
    if (platform::trimBlanks(box->text()) == prompt) {
        box->setText(QString());
    }
}

void restorePrompt(QLineEdit* box, QLatin1StringView prompt)
{
    if (platform::trimBlanks(box->text()).isEmpty()) {
        box->setText(prompt);
    }
}

QGroupBox* makeFrame(QWidget* form, const char* name, const QString& caption, QRect rect)
{
    auto* frame = design::place(new QGroupBox(caption, form), name, rect);
    frame->setFont(verdana(9.75, true));
    // The style sheet paints it; the palette tells the same to whatever asks, like the focus ring.
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, platform::DarkBlue);
    frame->setPalette(palette);
    return frame;
}

} // namespace

frmNagScreen2::frmNagScreen2(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmNagScreen2"));
    setWindowTitle(platform::fromUtf8(platform::WindowCaption));
    setWindowIcon(resources::programIcon());
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFixedSize(platform::twipsToPixels(ClientWidth), platform::twipsToPixels(ClientHeight));
    setFont(verdana());
    setAutoFillBackground(true);
    // Once open it stays above the user's other windows, but it never takes the keyboard away
    // from where the user is typing.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    setAttribute(Qt::WA_DeleteOnClose, true);
    createControls();
    platform::applyDesignPalette(this, Qt::white);
    new platform::FocusRing(this);
    // Destroyed by another program, it ends the program as closing it does.
    platform::whenDestroyedOutside(this, [] { modHelp::EndProgram(); });
    Form_Load();
}

frmNagScreen2* frmNagScreen2::ShowModeless()
{
    static QPointer<frmNagScreen2> screen;
    if (screen == nullptr) {
        // Deletes itself once closed.
        screen = new frmNagScreen2();
        platform::placeOnScreen(screen);
    }
    screen->show();
    return screen->isVisible() ? screen.data() : nullptr;
}

void frmNagScreen2::createControls()
{
    // Dark blue frames with their white captions on the border.
    setStyleSheet(QStringLiteral(
                      "QGroupBox { background-color: %1; border: 1px solid %1; margin-top: 0.8em; }"
                      "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; "
                      "color: white; "
                      "background-color: %1; }")
                      .arg(platform::DarkBlue.name()));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(resources::programIcon().pixmap(IconPixels, IconPixels));
    Picture1->setGeometry(twipsRect(360, 217, 480, 480));

    Label1 = makeLabel(this, "Label1", platform::fromUtf8(platform::WindowCaption),
                       twipsRect(1080, 240, 5790, 435), QFont(QStringLiteral("MS Sans Serif"), 18));
    platform::shrinkFontToFit(Label1);

    Label2 = makeLabel(this, "Label2", SupportMessage(1), twipsRect(120, 840, 6975, 1095),
                       verdana(9.75, true));
    Label2->setWordWrap(true);
    design::fillBackground(Label2, Qt::white);

    Check1 = new QCheckBox(QStringLiteral("Click Here To Visit ") +
                               platform::fromUtf8(web::PublisherSiteWwwDisplayName) +
                               QStringLiteral(" Now"),
                           this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(twipsRect(30, 2040, 7185, 555));
    Check1->setFont(verdana(14.25));
    Check1->setCursor(Qt::PointingHandCursor);
    setTextColour(Check1, CheckBoxBlue);
    platform::shrinkFontToFit(Check1);

    cmdClose = new QPushButton(QStringLiteral("E&xit"), this);
    new platform::EnterPressesButton(cmdClose);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(twipsRect(6000, 2760, 1245, 375));
    cmdClose->setFont(verdana());

    Frame2 = makeFrame(this, "Frame2", QStringLiteral("Refer A Friend"),
                       twipsRect(120, 3240, 7065, 1455));
    Frame6 = makeFrame(this, "Frame6", QStringLiteral("Download Quorel Softwares"),
                       twipsRect(7320, 120, 3735, 4575));

    Label3 = makeLabel(Frame6, "Label3", CataloguePromotion(), twipsRect(120, 360, 3495, 3855),
                       verdana(9));
    Label3->setWordWrap(true);
    setTextColour(Label3, Qt::white);
    platform::shrinkWrappedFontToFit(Label3);

    lblGoToHome = design::makeLink(Frame6, "lblGoToHome",
                                   QStringLiteral("Click Here To Visit Quorel Softwares"),
                                   twipsRect(75, 4250, 3585, 210), verdana(9, true), Yellow);
    platform::shrinkFontToFit(lblGoToHome);

    createReferAFriendPanel();

    // The button holds the focus when the screen first shows; the check box comes next, then the
    // refer-a-friend panel. The link comes after the controls.
    design::chainTabOrder({cmdClose, Check1, txtName, cmdSubmit, txtEmail, txtFriendEmail,
                           txtFriendName, txtMessage, lblGoToHome});

    connect(Check1, &QCheckBox::stateChanged, this, &frmNagScreen2::Check1_Click);
    connect(lblGoToHome, &platform::LinkLabel::clicked, this, &frmNagScreen2::lblGoToHome_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmNagScreen2::cmdClose_Click);
}

void frmNagScreen2::createReferAFriendPanel()
{
    using namespace modTellAFriend;

    txtName = makePromptedField(Frame2, "txtName", NamePrompt, twipsRect(85, 360, 3375, 285));
    cmdSubmit = new QPushButton(QStringLiteral("Refer A Friend &Now"), Frame2);
    new platform::EnterPressesButton(cmdSubmit);
    cmdSubmit->setObjectName(QStringLiteral("cmdSubmit"));
    cmdSubmit->setGeometry(twipsRect(1920, 1080, 3375, 285));
    cmdSubmit->setFont(verdana(TextPoints, true));
    cmdSubmit->setAccessibleName(QStringLiteral("Refer A Friend Now"));
    txtEmail = makePromptedField(Frame2, "txtEmail", EmailPrompt, twipsRect(3600, 360, 3375, 285));
    txtFriendEmail = makePromptedField(Frame2, "txtFriendEmail", FriendEmailPrompt,
                                       twipsRect(3600, 720, 3375, 285));
    txtFriendName =
        makePromptedField(Frame2, "txtFriendName", FriendNamePrompt, twipsRect(85, 720, 3375, 285));

    // The message field lies below the frame's visible area, so it is never seen; it still takes
    // part in the Tab order. It starts out as the prompt followed by a line end, which is not
    // taken for the prompt.
    txtMessage = new QPlainTextEdit(Frame2);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setGeometry(twipsRect(4800, 3600, 1815, 495));
    txtMessage->setFont(verdana());
    txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMessage->setTabChangesFocus(true);
    txtMessage->setAccessibleName(MessagePrompt);
    txtMessage->setPlainText(MessagePrompt + QStringLiteral("\r\n"));

    for (QWidget* field : std::initializer_list<QWidget*>{txtName, txtEmail, txtFriendEmail,
                                                          txtFriendName, txtMessage}) {
        field->installEventFilter(this);
    }
    new platform::KeyPressFilter(txtEmail, [this](int& keyAscii) { txtEmail_KeyPress(keyAscii); });
    new platform::KeyPressFilter(txtFriendEmail,
                                 [this](int& keyAscii) { txtFriendEmail_KeyPress(keyAscii); });
    connect(cmdSubmit, &QPushButton::clicked, this, &frmNagScreen2::cmdSubmit_Click);
}

QString frmNagScreen2::SupportMessage(int index)
{
    const auto entry = static_cast<std::size_t>(std::clamp(index, 0, 3));
    const QString siteName = platform::fromUtf8(web::PublisherSiteDisplayName);
    const SupportPieces& pieces = SupportMessages.at(entry);
    QString message = platform::fromUtf8(pieces[0]);
    for (int name = 0; name < SiteNameCounts.at(entry); ++name) {
        message += siteName + platform::fromUtf8(pieces.at(static_cast<std::size_t>(name) + 1));
    }
    return message;
}

QString frmNagScreen2::CataloguePromotion()
{
    return platform::fromUtf8(CatalogueParagraph);
}

void frmNagScreen2::Form_Load()
{
    platform::RandomSource& random = platform::Services::random();
    random.seedFromClock();
    // Each of the four messages is equally likely; a fraction of 1 or more, which a sound
    // generator never gives, still picks the last one.
    const float index = std::floor(random.nextFraction() * 4.0F);
    Label2->setText(SupportMessage(index >= 0.0F && index < 4.0F ? static_cast<int>(index) : 3));
    Label2->setFont(verdana(9.75, true));
    platform::shrinkWrappedFontToFit(Label2);
    cmdClose->setFocus(Qt::OtherFocusReason);
}

void frmNagScreen2::Form_Unload()
{
    modHelp::EndProgram();
}

void frmNagScreen2::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void frmNagScreen2::Check1_Click()
{
    // The box acts as a link: clearing it raises this handler once more, which then finds it
    // clear and does nothing, so the box is never seen checked.
    if (Check1->checkState() != Qt::Checked) {
        return;
    }
    Check1->setCheckState(Qt::Unchecked);
    modHelp::OpenPublisherHomePage();
}

void frmNagScreen2::lblGoToHome_Click()
{
    modHelp::OpenSoftwaresPage();
}

void frmNagScreen2::cmdClose_Click()
{
    modHelp::EndProgram();
}

bool frmNagScreen2::eventFilter(QObject* watched, QEvent* event)
{
    const bool in = event->type() == QEvent::FocusIn;
    if (!in && event->type() != QEvent::FocusOut) {
        return QWidget::eventFilter(watched, event);
    }
    // Only a move of the focus between controls counts: not the whole window losing or regaining
    // the keyboard (to a message box, say, or another program), nor a context menu opening.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
        return QWidget::eventFilter(watched, event);
    }
    using Handler = void (frmNagScreen2::*)();
    struct FocusHandlers
    {
        QObject* field;
        Handler gotFocus;
        Handler lostFocus;
    };
    const std::array<FocusHandlers, 5> fields{{
        {txtName, &frmNagScreen2::txtName_GotFocus, &frmNagScreen2::txtName_LostFocus},
        {txtEmail, &frmNagScreen2::txtEmail_GotFocus, &frmNagScreen2::txtEmail_LostFocus},
        {txtFriendName, &frmNagScreen2::txtFriendName_GotFocus,
         &frmNagScreen2::txtFriendName_LostFocus},
        {txtFriendEmail, &frmNagScreen2::txtFriendEmail_GotFocus,
         &frmNagScreen2::txtFriendEmail_LostFocus},
        {txtMessage, &frmNagScreen2::txtMessage_GotFocus, &frmNagScreen2::txtMessage_LostFocus},
    }};
    for (const FocusHandlers& handlers : fields) {
        if (handlers.field == watched) {
            (this->*(in ? handlers.gotFocus : handlers.lostFocus))();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmNagScreen2::txtName_GotFocus()
{
    clearPrompt(txtName, modTellAFriend::NamePrompt);
}

void frmNagScreen2::txtEmail_GotFocus()
{
    clearPrompt(txtEmail, modTellAFriend::EmailPrompt);
}

void frmNagScreen2::txtFriendName_GotFocus()
{
    clearPrompt(txtFriendName, modTellAFriend::FriendNamePrompt);
}

void frmNagScreen2::txtFriendEmail_GotFocus()
{
    clearPrompt(txtFriendEmail, modTellAFriend::FriendEmailPrompt);
}

void frmNagScreen2::txtMessage_GotFocus()
{
    if (platform::trimBlanks(messageText()) == modTellAFriend::MessagePrompt) {
        txtMessage->setPlainText(QString());
    }
}

void frmNagScreen2::txtName_LostFocus()
{
    restorePrompt(txtName, modTellAFriend::NamePrompt);
}

void frmNagScreen2::txtEmail_LostFocus()
{
    restorePrompt(txtEmail, modTellAFriend::EmailPrompt);
}

void frmNagScreen2::txtFriendName_LostFocus()
{
    restorePrompt(txtFriendName, modTellAFriend::FriendNamePrompt);
}

void frmNagScreen2::txtFriendEmail_LostFocus()
{
    restorePrompt(txtFriendEmail, modTellAFriend::FriendEmailPrompt);
}

void frmNagScreen2::txtMessage_LostFocus()
{
    // The bare prompt, without the line end the field started out with.
    if (platform::trimBlanks(messageText()).isEmpty()) {
        txtMessage->setPlainText(modTellAFriend::MessagePrompt);
    }
}

QString frmNagScreen2::messageText() const
{
    // Every line end reads as a carriage return and a line feed, however it was typed or pasted.
    // The raw text keeps non-breaking spaces, which the plain-text view would turn into blanks.
    QString text = txtMessage->document()->toRawText();
    for (const QChar lineEnd : {QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator)}) {
        text.replace(lineEnd, QStringLiteral("\r\n"));
    }
    return text;
}

void frmNagScreen2::txtEmail_KeyPress(int& keyAscii)
{
    refuseBlank(keyAscii, txtEmail);
}

void frmNagScreen2::txtFriendEmail_KeyPress(int& keyAscii)
{
    refuseBlank(keyAscii, txtFriendEmail);
}

void frmNagScreen2::refuseBlank(int& keyAscii, QLineEdit* box)
{
    // Only typed blanks are caught; a pasted address keeps whatever it holds.
    if (keyAscii != platform::CharacterCode::Blank) {
        return;
    }
    platform::MsgBox(QStringLiteral("Email Address Cannot Contain Space"),
                     platform::MsgBoxStyle::Critical);
    keyAscii = 0;
    box->setFocus(Qt::OtherFocusReason);
}

void frmNagScreen2::cmdSubmit_Click()
{
    using namespace modTellAFriend;
    using platform::trimBlanks;

    // Captured on every press, before any check.
    strReferrerName = trimBlanks(txtName->text());
    strReferrerEmail = trimBlanks(txtEmail->text());
    strReferralMessage = trimBlanks(messageText());
    strFriendName = trimBlanks(txtFriendName->text());
    strFriendEmail = trimBlanks(txtFriendEmail->text());

    // Exact comparison: the same address in other letters counts as distinct.
    if (strReferrerEmail == strFriendEmail) {
        platform::MsgBox(QStringLiteral("Please Enter Distinct Email Addresses"),
                         platform::MsgBoxStyle::Critical);
        return;
    }
    // Only whether an "@" and a "." stand somewhere in each address is looked at.
    for (const QChar required : {QLatin1Char('@'), QLatin1Char('.')}) {
        if (!strReferrerEmail.contains(required) || !strFriendEmail.contains(required)) {
            platform::MsgBox(QStringLiteral("Please Enter Proper Email Address"),
                             platform::MsgBoxStyle::Critical);
            return;
        }
    }
    SendReferral();
}
