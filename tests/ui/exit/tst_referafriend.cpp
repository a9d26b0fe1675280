/*
 * Tests the refer-a-friend part of the exit screen by driving its five fields and submit button
 * and checking what the test recorders captured. Each test opens the screen through
 * testsupport::showExitScreen and fills fields, or writes the modTellAFriend values directly and
 * calls SendReferral. It then compares the recorded message boxes, the opened addresses and the
 * modTellAFriend values against the expected ones. init gives every test fresh recorders and
 * cleared module values, and cleanup destroys the screen before the recorders. The data-driven
 * tests cover the refusal messages, the percent-encoding of the query, the prompt text restored on
 * focus changes, blanks refused while typing e-mail addresses, and accessible names.
 */
#include "platform/values/Text.h"
#include "tests/support/ExitScreen.h"
#include "tests/support/Recorders.h"
#include "ui/exit/frmNagScreen2.h"
#include "ui/exit/modTellAFriend.h"
#include "web/Hosts.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>
#include <array>
#include <memory>

namespace {

using QueryItems = QList<std::pair<QString, QString>>;

// The style every expected refusal box is recorded with; stops() pairs it with each expected text.
constexpr int StopStyle = 16;

// The five fields in the order their values travel as taf1 to taf5.
constexpr std::array<const char*, 5> FieldNames{"txtName", "txtEmail", "txtMessage",
                                                "txtFriendName", "txtFriendEmail"};

// The address every opened referral must start with; encoding compares it with the opened address
// once its query is removed.
QString referralPage()
{
    return QStringLiteral("http://www.") + platform::fromUtf8(web::PublisherSiteHost) +
           QStringLiteral("/orvq-refer-a-friend.php");
}

// The decoded value expected as taf6, always the last query item.
QString productSite()
{
    return QStringLiteral("http://") + platform::fromUtf8(web::ProductSiteHost) +
           QStringLiteral("/");
}

// The product site as the last parameter. Host names hold only letters, digits, "." and "-",
// which need no escape.
QString taf6()
{
    // "%3A%2F%2F" and the closing "%2F" are the percent-encodings of "://" and "/", so this
    // decodes to exactly productSite().
    return QStringLiteral("&taf6=http%3A%2F%2F") + platform::fromUtf8(web::ProductSiteHost) +
           QStringLiteral("%2F");
}

// A field's text as the program reads it: the message field's line ends as CR LF.
QString fieldText(const QWidget* field)
{
    // Only a line edit or a plain text edit may be passed; any other widget makes the second cast
    // yield null.
    if (const auto* box = qobject_cast<const QLineEdit*>(field)) {
        return box->text();
    }
    // The editor stores each line end as a single LF, so the message's opening text reads as "Your
    // Message\r\n" here.
    return qobject_cast<const QPlainTextEdit*>(field)->toPlainText().replace(
        QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// Puts text into a field the way pasting would; a null text leaves the field as it is.
void fill(QWidget* field, const QString& text)
{
    // A null QString() means untouched, while an empty "" clears the field; the data rows rely on
    // this difference.
    if (text.isNull()) {
        return;
    }
    if (auto* box = qobject_cast<QLineEdit*>(field)) {
        box->setText(text);
    } else {
        qobject_cast<QPlainTextEdit*>(field)->setPlainText(text);
    }
}

// What the referral page gets to read: the query of the address, fully decoded.
QueryItems decodedQuery(const QString& address)
{
    // toLatin1 and StrictMode require the address to be plain ASCII; FullyDecoded turns "%0D%0A"
    // back into CR LF, so rows compare against raw values in their original order.
    return QUrlQuery(QUrl::fromEncoded(address.toLatin1(), QUrl::StrictMode))
        .queryItems(QUrl::FullyDecoded);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot's _data twin supplies one row per newRow
// call.
class TestReferAFriend : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void presses_data();
    void presses();
    void encoding_data();
    void encoding();
    void promptedFields_data();
    void promptedFields();
    void switchingWindowsLeavesFieldsAlone();
    void tabIntoTheUnseenMessage();
    void messageLineEndsTravelAsCrLf();
    void typedBlanks_data();
    void typedBlanks();
    void pastedBlankKept_data();
    void pastedBlankKept();
    void accessibleNames_data();
    void accessibleNames();

private:
    frmNagScreen2& openScreen();
    // The focus tests need the screen to be the active window before they move focus; this returns
    // false if activation does not happen in time.
    bool activate();
    void fillFields(const QStringList& texts);
    QStringList fieldTexts() const;
    // click() emits the button's signal at once, so the press's effects can be checked on the next
    // line.
    void press() { control<QPushButton>("cmdSubmit")->click(); }
    // One identical entry per expected refusal; a count of 0 gives an empty list, which
    // typedBlanks uses for the name fields.
    QList<testsupport::ShownMessage> stops(const QString& text, int count = 1) const
    {
        return QList<testsupport::ShownMessage>(count, {text, StopStyle});
    }

    // Dereferences screen_, so openScreen must come first.
    template <typename T = QWidget> T* control(const char* name) const
    {
        return testsupport::controlOf<T>(*screen_, name);
    }

    // Hold the message boxes shown and the addresses opened during one test, and can run a hook as
    // each box is shown.
    std::unique_ptr<testsupport::ScopedRecorders> recorders_;
    // Owned here so cleanup can destroy the screen at a fixed point.
    std::unique_ptr<frmNagScreen2> screen_;
};

void TestReferAFriend::init()
{
    // init runs before every test and every data row, so recorded lists start empty each time.
    recorders_ = std::make_unique<testsupport::ScopedRecorders>();
    using namespace modTellAFriend;
    // These module values outlive the screen. Clearing them means a direct SendReferral sees only
    // the row's values, and an empty strReferralUrl after a refusal proves that nothing set it.
    for (QString* value : {&strReferrerName, &strReferrerEmail, &strReferralMessage, &strFriendName,
                           &strFriendEmail, &strReferralUrl}) {
        value->clear();
    }
}

void TestReferAFriend::cleanup()
{
    // The screen goes first, while the recorders still exist.
    screen_.reset();
    recorders_.reset();
}

frmNagScreen2& TestReferAFriend::openScreen()
{
    screen_ = testsupport::showExitScreen();
    return *screen_;
}

bool TestReferAFriend::activate()
{
    screen_->activateWindow();
    return QTest::qWaitForWindowActive(screen_.get());
}

// Texts for the five fields in taf order; a null text leaves its field untouched.
void TestReferAFriend::fillFields(const QStringList& texts)
{
    // texts needs at least five entries; QStringList::at asserts on a shorter list.
    for (std::size_t index = 0; index < FieldNames.size(); ++index) {
        fill(control(FieldNames.at(index)), texts.at(static_cast<qsizetype>(index)));
    }
}

// Reads the fields in taf order through fieldText, so the message comes back with CR LF line ends.
QStringList TestReferAFriend::fieldTexts() const
{
    QStringList texts;
    for (const char* name : FieldNames) {
        texts.append(fieldText(control(name)));
    }
    return texts;
}

void TestReferAFriend::presses_data()
{
    // Texts in the order name, e-mail, message, friend's name, friend's e-mail; a null text
    // leaves the field as the screen opened it. Without "pressed" the texts are taken as captured
    // and handed to the request directly: the first round of checks on the form already refuses
    // an empty or prompt address, so its own message there is reachable only that way.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QString>("message"); // empty: the page opens
    QTest::addColumn<QString>("query");   // what follows the page and "?"

    // Null, so fill leaves the field with the text the screen opened with.
    const QString untouched;
    // The untouched message's opening text travels as "Your%20Message%0D%0A"; blanks become %20
    // and "@" becomes %40.
    const QString valid = QStringLiteral("taf1=Ann%20Lee&taf2=ann%40example.org&taf3=Your%20"
                                         "Message%0D%0A&taf4=Bob&taf5=bob%40example.net") +
                          taf6();
    // A row that presses the button and expects this one refusal and no query.
    const auto row = [](const char* name, const QStringList& texts, const char* message) {
        QTest::newRow(name) << texts << true << QString::fromUtf8(message) << QString();
    };
    // A row that sets the captured values itself and calls SendReferral.
    const auto direct = [](const char* name, const QStringList& texts, const char* message) {
        QTest::newRow(name) << texts << false << QString::fromUtf8(message) << QString();
    };
    // A row that presses the button and expects the page to open with this query.
    const auto opens = [](const char* name, const QStringList& texts, const QString& query) {
        QTest::newRow(name) << texts << true << QString() << query;
    };

    row("all fields untouched", {untouched, untouched, untouched, untouched, untouched},
        "Please Enter Proper Email Address");
    row("both e-mails emptied", {"Ann", "", untouched, "Bob", ""},
        "Please Enter Distinct Email Addresses");
    row("the same address twice", {"Ann", "ann@example.org", untouched, "Bob", "ann@example.org"},
        "Please Enter Distinct Email Addresses");
    row("the same address, blanks around one",
        {"Ann", " ann@x.org ", untouched, "Bob", "ann@x.org"},
        "Please Enter Distinct Email Addresses");
    // The comparison is case-sensitive, so both addresses pass and travel as typed.
    opens("the same address in other letters",
          {"Ann", "Ann@Example.org", untouched, "Bob", "ann@example.org"},
          QStringLiteral("taf1=Ann&taf2=Ann%40Example.org&taf3=Your%20Message%0D%0A&taf4=Bob&"
                         "taf5=ann%40example.org") +
              taf6());
    row("own address: @ without .", {"Ann", "ann@example", untouched, "Bob", "bob@example.net"},
        "Please Enter Proper Email Address");
    row("friend's address: @ without .",
        {"Ann", "ann@example.org", untouched, "Bob", "bob@example"},
        "Please Enter Proper Email Address");
    row("friend's address: . without @",
        {"Ann", "ann@example.org", untouched, "Bob", "bob.example.net"},
        "Please Enter Proper Email Address");
    row("e-mail prompts with valid names", {"Ann", untouched, untouched, "Bob", untouched},
        "Please Enter Proper Email Address");
    // The check only needs an "@" and a "." somewhere, so a dot before the "@" is enough.
    opens("only . before @", {"Ann", "ann.lee@localhost", untouched, "Bob", "b.b@host"},
          QStringLiteral("taf1=Ann&taf2=ann.lee%40localhost&taf3=Your%20Message%0D%0A&taf4=Bob&"
                         "taf5=b.b%40host") +
              taf6());
    row("name left at its prompt",
        {untouched, "ann@example.org", untouched, "Bob", "bob@example.net"},
        "Please Enter Your Name");
    row("name emptied", {"", "ann@example.org", untouched, "Bob", "bob@example.net"},
        "Please Enter Your Name");
    // The prompt is compared after blanks are trimmed.
    row("name: the prompt with blanks around it",
        {"  Your Name ", "ann@example.org", untouched, "Bob", "bob@example.net"},
        "Please Enter Your Name");
    // The prompt comparison is case-sensitive, so the lower-case prompt travels as a name.
    opens("name: the prompt in small letters",
          {"your name", "ann@example.org", untouched, "Bob", "bob@example.net"},
          QStringLiteral("taf1=your%20name&taf2=ann%40example.org&taf3=Your%20Message%0D%0A&"
                         "taf4=Bob&taf5=bob%40example.net") +
              taf6());
    row("message emptied", {"Ann", "ann@example.org", "", "Bob", "bob@example.net"},
        "Please Enter Your Message");
    row("message: the bare prompt", {"Ann", "ann@example.org", "Your Message", "Bob", "b@x.net"},
        "Please Enter Your Message");
    row("friend's name left at its prompt",
        {"Ann", "ann@example.org", untouched, untouched, "bob@example.net"},
        "Please Enter Your Friend's Name");
    row("friend's name of blanks", {"Ann", "ann@example.org", untouched, "   ", "bob@example.net"},
        "Please Enter Your Friend's Name");
    // The message is checked before the friend's name, so only the message refusal appears.
    row("the first missing value is the one named",
        {"Ann", "ann@example.org", "", untouched, "bob@example.net"}, "Please Enter Your Message");
    // These rows skip the form's first checks, which would already refuse these addresses with a
    // different text.
    direct("captured: own e-mail empty", {"Ann", "", "Hi", "Bob", "bob@example.net"},
           "Please Enter Your Email");
    direct("captured: own e-mail its prompt",
           {"Ann", "Your Email Address", "Hi", "Bob", "bob@example.net"},
           "Please Enter Your Email");
    direct("captured: friend's e-mail empty", {"Ann", "ann@example.org", "Hi", "Bob", ""},
           "Please Enter Your Friend's Email");
    direct("captured: friend's e-mail its prompt, blanks around",
           {"Ann", "ann@example.org", "Hi", "Bob", " Friend's Email Address "},
           "Please Enter Your Friend's Email");
    // With every value empty, the name is the first one refused.
    direct("captured: nothing at all", {"", "", "", "", ""}, "Please Enter Your Name");
    opens("full valid press", {"Ann Lee", "ann@example.org", untouched, "Bob", "bob@example.net"},
          valid);
    // Trimming the blanks gives the same query as the full valid press.
    opens("entries trimmed of blanks",
          {"  Ann Lee  ", " ann@example.org", untouched, "Bob ", "bob@example.net  "}, valid);
}

void TestReferAFriend::presses()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, pressed);
    QFETCH(QString, message);
    QFETCH(QString, query);

    using namespace modTellAFriend;
    openScreen();
    // Remembered so the end of the test can show that pressing does not move focus.
    QWidget* focused = screen_->focusWidget();
    if (pressed) {
        fillFields(texts);
    } else {
        // Written where a press would capture the fields.
        strReferrerName = texts.at(0);
        strReferrerEmail = texts.at(1);
        strReferralMessage = texts.at(2);
        strFriendName = texts.at(3);
        strFriendEmail = texts.at(4);
    }
    // The field texts before sending, used both for the captured values and for the final check
    // that fields stay as they were.
    const QStringList before = fieldTexts();
    const auto send = [&] {
        if (pressed) {
            press();
        } else {
            SendReferral();
        }
    };

    send();

    if (pressed) {
        // Captured before any check, on every press.
        QStringList captured{strReferrerName, strReferrerEmail, strReferralMessage, strFriendName,
                             strFriendEmail};
        for (qsizetype index = 0; index < captured.size(); ++index) {
            // For example, a field holding "  Ann Lee  " is captured as "Ann Lee".
            QCOMPARE(captured.at(index), platform::trimBlanks(before.at(index)));
        }
    }
    if (!message.isEmpty()) {
        // Exactly one box, with the expected text and StopStyle.
        QCOMPARE(recorders_->messageBoxes.shown, stops(message));
        QVERIFY(recorders_->urlOpener.opened.isEmpty());
        QVERIFY(strReferralUrl.isEmpty());
    } else {
        // Every valid press opens the page again.
        send();
        const QString address = referralPage() + QLatin1Char('?') + query;
        QCOMPARE(recorders_->urlOpener.opened, (QStringList{address, address}));
        QCOMPARE(strReferralUrl, address);
        QVERIFY(recorders_->messageBoxes.shown.isEmpty());
    }
    // Neither a refusal nor an opened page rewrites the fields, e.g. with prompts.
    QCOMPARE(fieldTexts(), before);
    QCOMPARE(screen_->focusWidget(), focused);
}

// Every value passes validation, and each row puts characters into the query that need escaping or
// have a special meaning there.
void TestReferAFriend::encoding_data()
{
    // Name, e-mail, message, friend's name and friend's e-mail: what arrives must be exactly this.
    QTest::addColumn<QStringList>("values");

    QTest::newRow("blanks") << QStringList{"Ann  Marie Lee", "ann@example.org", "Hello  there",
                                           "Bob Smith", "bob@example.net"};
    // If "&taf5=" were not escaped, a second taf5 item would appear and the list comparison would
    // fail.
    QTest::newRow("& and =") << QStringList{"Tom & Jerry=friends", "t&j=x@example.org", "a=b&c=d",
                                            "x&taf5=evil@example.org", "bob@example.net"};
    QTest::newRow("# and ?") << QStringList{"No #1?", "a#b@example.org", "Why? #tag", "Q?",
                                            "c?d@example.net"};
    // Literal percent signs must be escaped so that "%41" is not decoded to another character.
    QTest::newRow("+ and %") << QStringList{"C++ 100%", "ann+news@example.org", "%41%zz%",
                                            "50% + 50%", "bob%40@example.net"};
    QTest::newRow("CR and LF") << QStringList{"Ann\rLee", "ann\n@example.org",
                                              "Line one\r\nLine two\r\n\r\nEnd", "Bob\nSmith",
                                              "bob\r\n@example.net"};
    // Values are compared exactly, so tabs and line ends at the edges are not trimmed the way
    // blanks are.
    QTest::newRow("tabs and line ends at the edges")
        << QStringList{"\tAnn", "ann@example.org\r\n", "Hi\r\n", "Bob\t", "\nbob@example.net"};
    QTest::newRow("accented letters")
        << QStringList{QStringLiteral("Ren\u00e9e M\u00fcller"), QStringLiteral("zo\u00eb@ex.org"),
                       QStringLiteral("Gr\u00fc\u00dfe, \u00e7a va?\u00a0\u00ff"),
                       QStringLiteral("Fran\u00e7ois \u00d8deg\u00e5rd"),
                       QStringLiteral("j\u00fcrgen@example.net")};
    // QUrl decodes percent escapes as UTF-8, so these rows require the address to carry UTF-8
    // bytes.
    QTest::newRow("non-Latin letters")
        << QStringList{QStringLiteral("\u0141ucja \u017bak"),
                       QStringLiteral("\u0438\u0432\u0430\u043d@\u043f\u0440\u0438\u043c.\u0440"
                                      "\u0444"),
                       QStringLiteral("\u4f60\u597d \U0001F600 \u20ac5"),
                       QStringLiteral("\u0396\u03c9\u03ae \u0391\u03bb\u03b5\u03be\u03af\u03bf"
                                      "\u03c5"),
                       QStringLiteral("user@\u4f8b\u3048.jp")};
    QTest::newRow("shell and markup characters")
        << QStringList{"$(touch pwned)", "a;b@example.org", "`id` | rm -rf ~ > x <b>",
                       "a; touch pwned2", "\"q\"'s@example.net"};
    QTest::newRow("an address inside") << QStringList{"http://x.example/?taf1=y#z", "a/b:c@ex.org",
                                                      "C:\\Temp\\x", "[Bob]", "bob@[10.0.0.1].x"};
}

void TestReferAFriend::encoding()
{
    QFETCH(QStringList, values);

    openScreen();
    fillFields(values);
    press();

    // No refusal for any row, and exactly one page opened.
    QVERIFY(recorders_->messageBoxes.shown.isEmpty());
    QCOMPARE(recorders_->urlOpener.opened.size(), 1);
    const QString address = recorders_->urlOpener.opened.constFirst();
    // Nothing in the address needs further escaping: printable ASCII without blanks.
    for (const QChar character : address) {
        // Code 32 is excluded, so every blank must travel as %20.
        QVERIFY2(character.unicode() > 32 && character.unicode() < 127, qPrintable(address));
    }
    const QUrl url = QUrl::fromEncoded(address.toLatin1(), QUrl::StrictMode);
    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
    // A fragment would mean an unescaped "#" cut the query short.
    QVERIFY(!url.hasFragment());
    QCOMPARE(url.adjusted(QUrl::RemoveQuery).toString(), referralPage());
    QueryItems expected;
    // Expected items taf1 to taf5 carry the raw texts, in order.
    for (qsizetype index = 0; index < values.size(); ++index) {
        expected.append({QStringLiteral("taf%1").arg(index + 1), values.at(index)});
    }
    expected.append({QStringLiteral("taf6"), productSite()});
    // The comparison covers order and count, so an injected or missing item fails.
    QCOMPARE(decodedQuery(address), expected);
}

// Each row puts a text into one field, gives it focus, then moves focus away, checking the text at
// both points.
void TestReferAFriend::promptedFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before"); // null: as the screen opened it
    QTest::addColumn<QString>("whileFocused");
    QTest::addColumn<QString>("after");

    const QString untouched;
    QTest::newRow("name: prompt cleared and restored") << "txtName" << untouched << ""
                                                       << "Your Name";
    QTest::newRow("e-mail: prompt cleared and restored") << "txtEmail" << untouched << ""
                                                         << "Your Email Address";
    QTest::newRow("friend's name: prompt cleared and restored")
        << "txtFriendName" << untouched << ""
        << "Friend's Name";
    QTest::newRow("friend's e-mail: prompt cleared and restored")
        << "txtFriendEmail" << untouched << ""
        << "Friend's Email Address";
    // Blanks stay while focused, but count as empty on leaving and get the prompt back.
    QTest::newRow("name: blanks get the prompt back") << "txtName"
                                                      << "   "
                                                      << "   "
                                                      << "Your Name";
    // The prompt is recognised after trimming blanks and cleared on entry.
    QTest::newRow("name: the prompt with blanks around it") << "txtName"
                                                            << "  Your Name "
                                                            << ""
                                                            << "Your Name";
    QTest::newRow("name: typed text kept untrimmed") << "txtName"
                                                     << " Ann "
                                                     << " Ann "
                                                     << " Ann ";
    QTest::newRow("name: the prompt in small letters") << "txtName"
                                                       << "your name"
                                                       << "your name"
                                                       << "your name";
    // Only blanks are trimmed, so a leading tab keeps this from being taken for the prompt.
    QTest::newRow("name: a tab is not trimmed") << "txtName"
                                                << "\tYour Name"
                                                << "\tYour Name"
                                                << "\tYour Name";
    QTest::newRow("e-mail: emptied gets the prompt back") << "txtEmail"
                                                          << ""
                                                          << ""
                                                          << "Your Email Address";
    // The opening text ends in a line end, so it is not the bare prompt and stays on entry.
    QTest::newRow("message: the opening text is not the prompt")
        << "txtMessage" << untouched << "Your Message\r\n"
        << "Your Message\r\n";
    QTest::newRow("message: the bare prompt cleared") << "txtMessage"
                                                      << "Your Message"
                                                      << ""
                                                      << "Your Message";
    QTest::newRow("message: emptied gets the bare prompt") << "txtMessage"
                                                           << ""
                                                           << ""
                                                           << "Your Message";
    QTest::newRow("message: blanks get the bare prompt") << "txtMessage"
                                                         << "  "
                                                         << "  "
                                                         << "Your Message";
}

void TestReferAFriend::promptedFields()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, whileFocused);
    QFETCH(QString, after);

    openScreen();
    // Focus changes are checked only while the screen is the active window.
    QVERIFY(activate());
    QWidget* box = control(field.toLatin1().constData());
    fill(box, before);

    // Entering the field is the point at which a prompt is cleared.
    box->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(fieldText(box), whileFocused);

    // Moving focus to cmdClose makes the field lose focus, which is when the prompt may come back.
    control("cmdClose")->setFocus(Qt::TabFocusReason);
    QCOMPARE(fieldText(box), after);
    // Leaving a field never shows a box, even when it is empty.
    QVERIFY(recorders_->messageBoxes.shown.isEmpty());
}

void TestReferAFriend::switchingWindowsLeavesFieldsAlone()
{
    openScreen();
    QVERIFY(activate());
    auto* email = control<QLineEdit>("txtEmail");
    email->setFocus(Qt::TabFocusReason);
    // The e-mail prompt was cleared on entry.
    QCOMPARE(email->text(), QString());

    // Another window takes the keyboard, as a message box or another program would, and gives
    // it back: the field is neither given its prompt back nor cleared.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(email->text(), QString());
    // Set while the screen is inactive, so returning must not clear this text as a prompt.
    email->setText(QStringLiteral("Your Email Address"));
    QVERIFY(activate());
    QCOMPARE(QApplication::focusWidget(), email);
    QCOMPARE(email->text(), QStringLiteral("Your Email Address"));
}

void TestReferAFriend::tabIntoTheUnseenMessage()
{
    openScreen();
    QVERIFY(activate());
    auto* message = control<QPlainTextEdit>("txtMessage");
    // Below the frame's visible area, yet reachable.
    QVERIFY(!control("Frame2")->rect().intersects(message->geometry()));
    QVERIFY(message->isEnabled());
    fillFields({"Ann", "ann@example.org", QString(), "Bob", "bob@example.net"});

    control("txtFriendName")->setFocus(Qt::TabFocusReason);
    // Tab from the friend's name must reach the message, even though the message is not visible.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), message);
    // The opening text is not the bare prompt, so it stays on entry.
    QCOMPARE(fieldText(message), QStringLiteral("Your Message\r\n"));
    // Ctrl+A then Delete empties the field.
    QTest::keyClick(message, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(message, Qt::Key_Delete);
    QCOMPARE(fieldText(message), QString());
    QTest::keyClick(message, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control("lblGoToHome"));
    // Leaving the emptied message gives the bare prompt, without a line end.
    QCOMPARE(fieldText(message), QStringLiteral("Your Message"));

    press();
    // The restored prompt counts as no message.
    QCOMPARE(recorders_->messageBoxes.shown, stops(QStringLiteral("Please Enter Your Message")));
    QVERIFY(recorders_->urlOpener.opened.isEmpty());
}

void TestReferAFriend::messageLineEndsTravelAsCrLf()
{
    openScreen();
    QVERIFY(activate());
    fillFields({"Ann", "ann@example.org", QString(), "Bob", "bob@example.net"});
    auto* message = control<QPlainTextEdit>("txtMessage");
    message->setFocus(Qt::TabFocusReason);
    // Selects the opening text so the typing replaces it.
    QTest::keyClick(message, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(message, QStringLiteral("Hi"));
    QTest::keyClick(message, Qt::Key_Return);
    QTest::keyClicks(message, QStringLiteral("there"));
    // Shift+Return gives a line break too; both kinds must arrive as CR LF.
    QTest::keyClick(message, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(message, QStringLiteral("Ann"));

    press();

    QCOMPARE(recorders_->urlOpener.opened.size(), 1);
    const QueryItems query = decodedQuery(recorders_->urlOpener.opened.constFirst());
    QCOMPARE(query.size(), 6);
    // Item 2 is taf3, the message.
    QCOMPARE(query.at(2).second, QStringLiteral("Hi\r\nthere\r\nAnn"));
}

// refusals is the number of blanks typed into an e-mail field; each one is dropped and refused,
// while the name fields keep their blanks.
void TestReferAFriend::typedBlanks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("refusals");

    QTest::newRow("e-mail") << "txtEmail"
                            << "ann @x.org"
                            << "ann@x.org" << 1;
    // Two blanks give two refusals and leave "ab".
    QTest::newRow("e-mail, two blanks") << "txtEmail"
                                        << " a b"
                                        << "ab" << 2;
    QTest::newRow("friend's e-mail") << "txtFriendEmail"
                                     << "bob@x .net"
                                     << "bob@x.net" << 1;
    QTest::newRow("name") << "txtName"
                          << "Ann Lee "
                          << "Ann Lee " << 0;
    QTest::newRow("friend's name") << "txtFriendName"
                                   << " Bob Smith"
                                   << " Bob Smith" << 0;
}

void TestReferAFriend::typedBlanks()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(int, refusals);

    openScreen();
    QVERIFY(activate());
    auto* box = control<QLineEdit>(field.toLatin1().constData());
    box->setFocus(Qt::TabFocusReason);
    QList<QWidget*> focusWhileShown;
    // Records the focus at the moment each box is shown, to prove the field keeps focus while
    // refused.
    recorders_->messageBoxes.onShow = [&](const testsupport::ShownMessage&) {
        focusWhileShown.append(QApplication::focusWidget());
    };

    // Types character by character, so each blank is refused on its own.
    QTest::keyClicks(box, typed);

    QCOMPARE(box->text(), kept);
    QCOMPARE(recorders_->messageBoxes.shown,
             stops(QStringLiteral("Email Address Cannot Contain Space"), refusals));
    // One entry per refusal, each the field itself.
    QCOMPARE(focusWhileShown, QList<QWidget*>(refusals, box));
    QCOMPARE(QApplication::focusWidget(), box);
}

void TestReferAFriend::pastedBlankKept_data()
{
    QTest::addColumn<QString>("field");

    QTest::newRow("e-mail") << "txtEmail";
    QTest::newRow("friend's e-mail") << "txtFriendEmail";
}

void TestReferAFriend::pastedBlankKept()
{
    QFETCH(QString, field);

    openScreen();
    QVERIFY(activate());
    auto* box = control<QLineEdit>(field.toLatin1().constData());
    box->setFocus(Qt::TabFocusReason);
    // A text with an inner and a trailing blank.
    QApplication::clipboard()->setText(QStringLiteral("ann lee@example.org "));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);

    // Pasting bypasses the typed-blank refusal, and the text is kept whole.
    QCOMPARE(box->text(), QStringLiteral("ann lee@example.org "));
    QVERIFY(recorders_->messageBoxes.shown.isEmpty());
}

void TestReferAFriend::accessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("txtName") << "txtName"
                             << "Your Name";
    QTest::newRow("txtEmail") << "txtEmail"
                              << "Your Email Address";
    QTest::newRow("txtFriendEmail") << "txtFriendEmail"
                                    << "Friend's Email Address";
    QTest::newRow("txtFriendName") << "txtFriendName"
                                   << "Friend's Name";
    QTest::newRow("txtMessage") << "txtMessage"
                                << "Your Message";
    QTest::newRow("cmdSubmit") << "cmdSubmit"
                               << "Refer A Friend Now";
}

void TestReferAFriend::accessibleNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);

    openScreen();
    // this-> is needed because the local QString named control hides the member template.
    QWidget* widget = this->control(control.toLatin1().constData());
    QCOMPARE(widget->accessibleName(), name);
}

QTEST_MAIN(TestReferAFriend)
#include "tst_referafriend.moc"
