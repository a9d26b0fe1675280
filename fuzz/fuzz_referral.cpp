// The refer-a-friend request: whatever the five captured values hold, the request either stops
// at the first value that is empty or still its prompt, with that value's message and no page, or
// opens exactly one address: the referral page, then taf1 to taf6 in order, every character of it
// printable ASCII (nothing raw that could cut, split or end the address), each value decoding
// back to the text captured (as UTF-8 carries it) and taf6 to the product site.
//
// Input: up to five values separated by a 0 byte, each read as text (see FuzzInput.h).
#include "fuzz/FuzzInput.h"
#include "platform/interfaces/MessageBoxes.h"
#include "platform/interfaces/UrlOpener.h"
#include "platform/services/Services.h"
#include "platform/values/Text.h"
#include "ui/exit/modTellAFriend.h"

#include <QByteArray>
#include <QStringList>
#include <QUrl>
#include <array>

namespace {

using fuzzinput::expect;

class LastMessage final : public platform::MessageBoxes
{
public:
    int show(const QString& text, int style) override
    {
        texts.append(text);
        styles.append(style);
        return platform::MsgBoxAnswer::Ok;
    }
    int showWithCopyableText(const QString& text, const QString& copyable, int style) override
    {
        return show(text + QLatin1Char('\n') + copyable, style);
    }
    QStringList texts;
    QList<int> styles;
};

class Addresses final : public platform::UrlOpener
{
public:
    bool open(const QString& address) override
    {
        opened.append(address);
        return true;
    }
    QStringList opened;
};

struct Check
{
    QString* value;
    QLatin1StringView prompt;
    const char* message;
};

// What a value becomes on its way through UTF-8: lone surrogates, which UTF-8 cannot carry,
// turn into the replacement character.
QString asUtf8Carries(const QString& text)
{
    return QString::fromUtf8(text.toUtf8());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace modTellAFriend;
    std::array<QString*, 5> captured{&strReferrerName, &strReferrerEmail, &strReferralMessage,
                                     &strFriendName, &strFriendEmail};
    std::size_t start = 0;
    for (QString* value : captured) {
        std::size_t end = start;
        while (end < size && data[end] != 0) {
            ++end;
        }
        const std::u16string units = fuzzinput::unitsFromBytes(data + start, end - start);
        *value = QString::fromStdU16String(units);
        start = end < size ? end + 1 : end;
    }

    LastMessage messages;
    Addresses addresses;
    platform::Services::setMessageBoxes(&messages);
    platform::Services::setUrlOpener(&addresses);
    SendReferral();
    platform::Services::setMessageBoxes(nullptr);
    platform::Services::setUrlOpener(nullptr);

    const std::array<Check, 5> checks{{
        {&strReferrerName, NamePrompt, "Please Enter Your Name"},
        {&strReferrerEmail, EmailPrompt, "Please Enter Your Email"},
        {&strReferralMessage, MessagePrompt, "Please Enter Your Message"},
        {&strFriendName, FriendNamePrompt, "Please Enter Your Friend's Name"},
        {&strFriendEmail, FriendEmailPrompt, "Please Enter Your Friend's Email"},
    }};
    for (const Check& check : checks) {
        const QString trimmed = platform::trimBlanks(*check.value);
        if (trimmed.isEmpty() || trimmed == check.prompt) {
            expect(addresses.opened.isEmpty(), "a page opened although a value is missing");
            expect(messages.texts == QStringList{QString::fromLatin1(check.message)},
                   "not the message of the first missing value");
            expect(messages.styles == QList<int>{platform::MsgBoxStyle::Critical},
                   "the message is not a stop box with OK");
            return 0;
        }
    }

    expect(messages.texts.isEmpty(), "a complete referral showed a message");
    expect(addresses.opened.size() == 1, "a complete referral did not open one page");
    const QString address = addresses.opened.constFirst();
    expect(address == strReferralUrl, "the page opened is not the one composed");
    for (const QChar character : address) {
        expect(character.unicode() > 32 && character.unicode() < 127,
               "the address holds a character that is not printable ASCII");
    }
    expect(!address.contains(QLatin1Char('#')), "the address holds a fragment");

    const QString page = ReferAFriendPageAddress() + QLatin1Char('?');
    expect(address.startsWith(page), "the address does not start with the referral page");
    const QStringList pairs = address.mid(page.size()).split(QLatin1Char('&'));
    expect(pairs.size() == 6, "the query does not hold six parameters");
    const std::array<QString, 6> expected{
        asUtf8Carries(strReferrerName),    asUtf8Carries(strReferrerEmail),
        asUtf8Carries(strReferralMessage), asUtf8Carries(strFriendName),
        asUtf8Carries(strFriendEmail),     ProductSiteAddress()};
    for (int index = 0; index < 6; ++index) {
        const QString key = QStringLiteral("taf") + QString::number(index + 1) + QLatin1Char('=');
        const QString& pair = pairs.at(index);
        expect(pair.startsWith(key), "a parameter is out of order or misnamed");
        const QString decoded = QUrl::fromPercentEncoding(pair.mid(key.size()).toLatin1());
        expect(decoded == expected.at(static_cast<std::size_t>(index)),
               "a value does not decode to what was captured");
    }
    return 0;
}
