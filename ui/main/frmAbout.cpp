#include "ui/main/frmAbout.h"

#include "platform/controls/FocusRing.h"
#include "platform/controls/LinkLabel.h"
#include "platform/values/ApplicationTitle.h"
#include "platform/values/DesignPalette.h"
#include "platform/values/FitText.h"
#include "platform/values/Fonts.h"
#include "platform/values/Text.h"
#include "platform/values/Twips.h"
#include "platform/windows/WindowPlacement.h"
#include "resources/ProgramIcon.h"
#include "web/Hosts.h"
#include "web/modHelp.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

using platform::verdana;

constexpr int BoxWidth = 6000;
constexpr int BoxHeight = 3480;
constexpr int IconPixels = 32;

void setColours(QLabel* label, const QColor& text, const QColor& background = QColor())
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text);
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        label->setAutoFillBackground(true);
    }
    label->setPalette(palette);
}

QLabel* makeLabel(QWidget* box, const char* name, const QString& caption, QRect rect)
{
    auto* label = new QLabel(caption, box);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

platform::LinkLabel* makeLink(QWidget* box, const char* name, const QString& caption, QRect rect)
{
    auto* link = new platform::LinkLabel(caption, box);
    link->setObjectName(QString::fromLatin1(name));
    link->setGeometry(rect);
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font = verdana(8.25);
    font.setUnderline(true);
    link->setFont(font);
    setColours(link, QColor(0, 0, 255));
    return link;
}

QString publisherAddressForDisplay()
{
    return (QStringLiteral("http://") + platform::fromUtf8(web::PublisherSiteWwwHost)).toLower();
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(platform::fromUtf8(platform::WindowCaption));
    setModal(true);
    setFont(verdana(8.25));
    setFixedSize(platform::twipsToPixels(BoxWidth), platform::twipsToPixels(BoxHeight));
    createControls();
    platform::applyDesignPalette(this);
    new platform::FocusRing(this);
    platform::placeOnScreen(this, parent);
}

void frmAbout::createControls()
{
    using platform::twipsRect;

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(resources::programIcon().pixmap(IconPixels, IconPixels));
    picIcon->setGeometry(platform::twipsToPixels(120), platform::twipsToPixels(120), IconPixels,
                         IconPixels);

    Label2 = makeLabel(this, "Label2", platform::fromUtf8(platform::WindowCaption),
                       twipsRect(750, 120, 4725, 270));
    Label2->setFont(verdana(12, true));
    setColours(Label2, QColor(0, 0, 128), QColor(255, 192, 192));
    Label2->setWordWrap(false);
    platform::shrinkFontToFit(Label2);

    Label1 = makeLabel(this, "Label1",
                       QStringLiteral("Tarvo Viziv Ezezu Ruvera Dezaze sharpens the energy "
                                      "reflected by your full name. It shows what you truly want "
                                      "in life. It shows your desires and potentials. Copyright "
                                      "(C) 2026 Velmora Forum. All rights reserved."),
                       twipsRect(750, 390, 5145, 855));
    setColours(Label1, Qt::black, QColor(255, 255, 128));

    lblHomePage = makeLink(this, "lblHomePage",
                           QStringLiteral("Click here to visit ") + publisherAddressForDisplay(),
                           twipsRect(1845, 1245, 4050, 195));
    platform::shrinkFontToFit(lblHomePage);

    Label3 = makeLabel(this, "Label3",
                       QStringLiteral("Home Business Opportunity. Start your own Internet "
                                      "business and make money online. Get this software fully "
                                      "branded for your website."),
                       twipsRect(90, 1800, 5805, 675));
    Label3->setFont(verdana(8.25, true));
    setColours(Label3, QColor(255, 128, 0));

    lblCobrand = makeLink(this, "lblCobrand", QStringLiteral("Click here for more details"),
                          twipsRect(3600, 2475, 2295, 195));

    Line2 = new QFrame(this);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->setFrameShape(QFrame::HLine);
    Line2->setFrameShadow(QFrame::Sunken);
    Line2->setGeometry(platform::twipsToPixels(90), platform::twipsToPixels(2910),
                       platform::twipsToPixels(5805), 2);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setFont(verdana(8.25, true));
    cmdOK->setGeometry(twipsRect(4635, 3000, 1260, 345));
    // Enter presses it as the default button; Escape closes the box as its cancel button would.
    cmdOK->setDefault(true);
    cmdOK->setFocus();

    // The links come after the button.
    QWidget::setTabOrder(cmdOK, lblHomePage);
    QWidget::setTabOrder(lblHomePage, lblCobrand);

    connect(lblHomePage, &platform::LinkLabel::clicked, this, &frmAbout::lblHomePage_Click);
    connect(lblCobrand, &platform::LinkLabel::clicked, this, &frmAbout::lblCobrand_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
}

void frmAbout::lblHomePage_Click()
{
    modHelp::OpenPublisherHomePage();
}

void frmAbout::lblCobrand_Click()
{
    // The offer described just above this link: the fully branded edition.
    modHelp::OpenFullyBrandedPage();
}

void frmAbout::cmdOK_Click()
{
    accept();
}
