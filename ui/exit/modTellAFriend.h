#pragma once

#include <QString>

// The refer-a-friend request: the second round of checks on what the user typed into the exit
// screen's "Refer A Friend" panel, then the publisher's referral page opened in the browser with
// the entries as query parameters. Nothing is sent or stored by the program itself.
namespace modTellAFriend {

// The prompts the panel's fields show while nothing has been typed into them. A value that is
// still its prompt counts as not entered.
inline constexpr QLatin1StringView NamePrompt{"Your Name"};
inline constexpr QLatin1StringView EmailPrompt{"Your Email Address"};
inline constexpr QLatin1StringView MessagePrompt{"Your Message"};
inline constexpr QLatin1StringView FriendNamePrompt{"Friend's Name"};
inline constexpr QLatin1StringView FriendEmailPrompt{"Friend's Email Address"};

// What the last press of "Refer A Friend &Now" captured from the fields, trimmed of blanks. Each
// keeps its value until the next press.
extern QString strReferrerName;
extern QString strReferrerEmail;
extern QString strReferralMessage;
extern QString strFriendName;
extern QString strFriendEmail;

// The last request address composed; empty until a referral has been sent.
extern QString strReferralUrl;

// Checks the five captured values in turn (name, e-mail, message, friend's name, friend's
// e-mail); the first one that is empty or still its prompt gets its message box and ends the
// request. Otherwise composes strReferralUrl and opens it. Each value travels percent-encoded as
// UTF-8, so the page receives exactly what was typed, whatever characters it holds.
void SendReferral();

// The referral page, without query.
QString ReferAFriendPageAddress();
// The product's web site, handed to the referral page as the last parameter.
QString ProductSiteAddress();

} // namespace modTellAFriend
