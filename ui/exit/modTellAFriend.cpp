#include "ui/exit/modTellAFriend.h"

#include "platform/services/Services.h"
#include "platform/values/Text.h"
#include "web/Hosts.h"
#include "web/PageAddress.h"
#include "web/modHelp.h"

#include <QUrl>
#include <array>

namespace modTellAFriend {

QString strReferrerName;
QString strReferrerEmail;
QString strReferralMessage;
QString strFriendName;
QString strFriendEmail;
QString strReferralUrl;

namespace {

struct RequiredValue
{
    const QString* value;
    QLatin1StringView prompt;
    QLatin1StringView message;
};

// In the order they are checked; the first one missing is the one the user is told about.
const std::array<RequiredValue, 5> RequiredValues{{
    {&strReferrerName, NamePrompt, QLatin1StringView("Please Enter Your Name")},
    {&strReferrerEmail, EmailPrompt, QLatin1StringView("Please Enter Your Email")},
    {&strReferralMessage, MessagePrompt, QLatin1StringView("Please Enter Your Message")},
    {&strFriendName, FriendNamePrompt, QLatin1StringView("Please Enter Your Friend's Name")},
    {&strFriendEmail, FriendEmailPrompt, QLatin1StringView("Please Enter Your Friend's Email")},
}};

// A query value as UTF-8 with everything but letters, digits and "-._~" escaped: "&", "=", "#",
// "+", "%", blanks and line ends stay part of the value instead of cutting or splitting it.
QString queryValue(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

QString ReferAFriendPageAddress()
{
    return web::pageAddress(web::PublisherSiteWwwHost, "/orvq-refer-a-friend.php");
}

QString ProductSiteAddress()
{
    return web::pageAddress(web::ProductSiteHost, "/");
}

void SendReferral()
{
    for (const RequiredValue& required : RequiredValues) {
        const QString trimmed = platform::trimBlanks(*required.value);
        if (trimmed.isEmpty() || trimmed == required.prompt) {
            platform::MsgBox(required.message, platform::MsgBoxStyle::Critical);
            return;
        }
    }

    // The page, then taf1 to taf6 in this order.
    const std::array<QString, 6> values{strReferrerName, strReferrerEmail, strReferralMessage,
                                        strFriendName,   strFriendEmail,   ProductSiteAddress()};
    QString address = ReferAFriendPageAddress() + QLatin1Char('?');
    for (std::size_t index = 0; index < values.size(); ++index) {
        if (index > 0) {
            address += QLatin1Char('&');
        }
        address += QStringLiteral("taf") + QString::number(index + 1) + QLatin1Char('=') +
                   queryValue(values.at(index));
    }
    strReferralUrl = address;
    modHelp::OpenPageUrl(strReferralUrl);
}

} // namespace modTellAFriend
