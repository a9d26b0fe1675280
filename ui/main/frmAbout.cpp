/*
 * Builds the fixed-size About dialog. The constructor sets the title, font and size, then
 * createControls places each control in twips converted to pixels and chains the Tab order from OK
 * to the links. The two links open publisher pages through modHelp, and OK closes the dialog with
 * accept().
 */
#include "ui/main/frmAbout.h"

#include "platform/controls/FocusRing.h"
#include "platform/controls/LinkLabel.h"
#include "platform/values/ApplicationTitle.h"
#include "platform/values/DesignPalette.h"
#include "platform/values/FitText.h"
#include "platform/values/Text.h"
#include "platform/values/Twips.h"
#include "platform/windows/WindowPlacement.h"
#include "resources/ProgramIcon.h"
#include "ui/design/FormControls.h"
#include "web/Hosts.h"
#include "web/PageAddress.h"
#include "web/modHelp.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

using design::makeLabel;
using platform::TextPoints;
using platform::verdana;

// The box's size in twips, converted to pixels when the fixed size is set.
constexpr int BoxWidth = 6000;
constexpr int BoxHeight = 3480;
// Given in pixels, not twips: both the pixmap and the icon label's size use it.
constexpr int IconPixels = 32;

// Labels in the box wrap their text.
QLabel* makeWrappedLabel(QWidget* box, const char* name, const QString& caption, QRect rect)
{
    QLabel* label = makeLabel(box, name, caption, rect);
    label->setWordWrap(true);
    return label;
}

platform::LinkLabel* makeLink(QWidget* box, const char* name, const QString& caption, QRect rect)
{
    platform::LinkLabel* link =
        design::makeLink(box, name, caption, rect, verdana(), platform::LinkBlue);
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return link;
}

QString publisherAddressForDisplay()
{
    return web::pageAddress(web::PublisherSiteWwwHost).toLower();
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(platform::fromUtf8(platform::WindowCaption));
    setModal(true);
    setFont(verdana());
    // A fixed size that matches the twips layout of createControls.
    setFixedSize(platform::twipsToPixels(BoxWidth), platform::twipsToPixels(BoxHeight));
    createControls();
    // Runs once every control exists.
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

    // Created wrapping and then set not to wrap, so the caption stays on one line and
    // shrinkFontToFit makes its font smaller until it fits the label's width.
    Label2 = makeWrappedLabel(this, "Label2", platform::fromUtf8(platform::WindowCaption),
                              twipsRect(750, 120, 4725, 270));
    Label2->setFont(verdana(12, true));
    design::setTextColour(Label2, platform::DarkBlue);
    design::fillBackground(Label2, QColor(255, 192, 192));
    Label2->setWordWrap(false);
    platform::shrinkFontToFit(Label2);

    Label1 =
        makeWrappedLabel(this, "Label1",
                         QStringLiteral("Tarvo Viziv Ezezu Ruvera Dezaze sharpens the energy "
                                        "reflected by your full name. It shows what you truly want "
                                        "in life. It shows your desires and potentials. Copyright "
                                        "(C) 2026 Velmora Forum. All rights reserved."),
                         twipsRect(750, 390, 5145, 855));
    design::setTextColour(Label1, Qt::black);
    design::fillBackground(Label1, QColor(255, 255, 128));

    // The address is lower-cased, so the link shows the host in the same case as it reads
    // elsewhere.
    lblHomePage = makeLink(this, "lblHomePage",
                           QStringLiteral("Click here to visit ") + publisherAddressForDisplay(),
                           twipsRect(1845, 1245, 4050, 195));
    // The address's length is not fixed, so the font shrinks to keep the sentence inside the
    // 4050-twip width.
    platform::shrinkFontToFit(lblHomePage);

    Label3 =
        makeWrappedLabel(this, "Label3",
                         QStringLiteral("Home Business Opportunity. Start your own Internet "
                                        "business and make money online. Get this software fully "
                                        "branded for your website."),
                         twipsRect(90, 1800, 5805, 675));
    Label3->setFont(verdana(TextPoints, true));
    design::setTextColour(Label3, QColor(255, 128, 0));

    lblCobrand = makeLink(this, "lblCobrand", QStringLiteral("Click here for more details"),
                          twipsRect(3600, 2475, 2295, 195));

    Line2 = new QFrame(this);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->setFrameShape(QFrame::HLine);
    Line2->setFrameShadow(QFrame::Sunken);
    // Its height is two pixels whatever the twips conversion gives, just enough for the sunken
    // line.
    Line2->setGeometry(platform::twipsToPixels(90), platform::twipsToPixels(2910),
                       platform::twipsToPixels(5805), 2);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setFont(verdana(TextPoints, true));
    cmdOK->setGeometry(twipsRect(4635, 3000, 1260, 345));
    // Enter presses it as the default button; Escape closes the box as its cancel button would.
    cmdOK->setDefault(true);
    // OK holds the focus when the box opens, so Enter and Space act on it first.
    cmdOK->setFocus();

    // The links come after the button.
    design::chainTabOrder({cmdOK, lblHomePage, lblCobrand});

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
    // accept() ends the dialog with the Accepted result, so exec() returns to whoever opened it.
    accept();
}
