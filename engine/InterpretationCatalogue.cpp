/*
 * Maps each reading number to its fixed paragraph and builds the heading that names the number.
 * The paragraphs sit in a compile-time table of number and text pairs. A compile-time check stops
 * the build if any paragraph is empty or holds a line break. InterpretationText scans that table
 * for an exact number match and returns a view into it, so callers never own or free the text.
 * ResultHeading does not use the table and works for any number, including ones without a
 * paragraph.
 */
#include "engine/InterpretationCatalogue.h"

#include <array>

namespace modVizivEzezuRuveraDezaze {

namespace {

// One row of the table: a number a reading can produce and the paragraph shown for it.
struct Interpretation
{
    std::int16_t number;
    // Views string literals, which live for the whole program, so a view returned from the table
    // never dangles.
    std::string_view text;
};

// One paragraph per number, each a single line of plain ASCII. Lookup walks the table in order.
constexpr std::array<Interpretation, 11> Interpretations{{
    {1, "You achieve a sense of gratification when you succeed in any type of competition. You "
        "love to be the winner, and your intelligence and wit often get you there. Success is "
        "how you feel accepted by others. You see clearly what other people can do, and you "
        "take on responsibility readily. You like to be the first to try something new."},
    {2, "You enclose a deep internal necessitate for love and harmony in your life. You are a "
        "natural mediator whose diplomacy settles many quarrels. You will keep the peace at "
        "almost any cost. Your feelings run deep and you are sensitive to every mood in a "
        "room. You trust your intuition, and you shrink from any use of force."},
    {3, "You achieve a sense of pleasure when you are involved in innovative ventures. Words "
        "come easily to you, whether you are speaking out loud or writing. Your wit and "
        "creativity make you lively company, and you enjoy being the centre of attention. A "
        "busy social life keeps you happy and gives you energy. Still, much of your talent may "
        "go unused, because your concentration tends to scatter across too many things at "
        "once."},
    {4, "At hand there is an ever-present need to consider sheltered and financially secure. "
        "You would rather owe nothing to anyone, and you build a steady home as your base. You "
        "want your skill and proficiency to be recognised. Order comforts you, and you like to "
        "know where everything belongs. Change unsettles you, so you prefer familiar ways. Be "
        "careful that this firmness does not harden into rigidity."},
    {5, "The yearning to have complete liberty to be in control of your affairs is principal "
        "in your makeup. Freedom is where your happiness lies. You have a way with words "
        "people enjoy. You are drawn to unconventional paths and will take risks others would "
        "avoid. You love to live without restraint, though at times this can tip over into "
        "irresponsibility."},
    {6, "Having the knowledge of being wanted and respected is an always-present pressure. You "
        "need to be recognised. A word of praise means a great deal to you. You are loyal to "
        "your family and friends, and you care for them deeply. Your concern is a gift, but "
        "try not to meddle in matters that others would rather handle themselves."},
    {7, "You encompass an in-built secret need to gain a spiritual feeling about the world "
        "around you. You love nature and find your calm outdoors. Your strong intuition often "
        "guides you well. You enjoy research that goes below the surface. Others may find you "
        "hard to predict, and now and then so do you."},
    {8, "You have a focused drive to achieve in a material sense and to gain a position of "
        "authority and power. Independence matters to you, and so does the security that comes "
        "with it. You are attracted to status and wealth, and you work hard to earn them. You "
        "have the vision to see clearly where each effort could lead you. To get there, you "
        "will need the courage to act on what you see."},
    {9, "You feel proud and satisfied, when you do something impressive for the benefit of "
        "humankind. You want to make a real difference, and you give your best to every task. "
        "You also like to receive credit for what you have done. You are sensitive, and the "
        "arts touch you deeply. At times you can seem arrogant or moody, so keep a gentle eye "
        "on your temper."},
    {11, "Master number 11 has resemblance with number 2. Like that number, you long for love "
         "and peace, and you handle other people with great tact. You are a visionary "
         "peacemaker who can picture a calmer world and help others reach it. You know yourself "
         "well, and your intuition is unusually keen. Because your ideas run ahead of your "
         "time, some people may think you are a little eccentric."},
    {22, "With a master number 22 Soul Urge, there is an ever-lasting peaceful life ahead of "
         "you. Many of your qualities are like those of number 4, for you value order, "
         "steadiness and hard work. You want to do good in the world so that you will be "
         "remembered long after you are gone. Your intelligence is practical and down to earth, "
         "and you turn big ideas into real results. You are a born leader whom others follow "
         "willingly. Take care, though, that your strength does not turn into egoism."},
}};

// True if the text holds a carriage return or a line feed anywhere; either one alone counts.
constexpr bool HasLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Walks every row at compile time and stops at the first paragraph that is empty or spans lines,
// so one bad row is enough to return false.
constexpr bool AllSingleLine()
{
    for (const Interpretation& entry : Interpretations) {
        if (entry.text.empty() || HasLineBreak(entry.text)) {
            return false;
        }
    }
    return true;
}

// Any edit that leaves a paragraph empty or breaks it across lines fails compilation rather than
// showing up at run time.
static_assert(AllSingleLine(), "every paragraph must be a non-empty single line");

} // namespace

// Linear search over the eleven rows. Their order does not affect which text is found, but if two
// rows shared a number the earlier one would win.
std::string_view InterpretationText(std::int16_t number) noexcept
{
    for (const Interpretation& entry : Interpretations) {
        if (entry.number == number) {
            return entry.text;
        }
    }
    // Reached for any number without a row, such as 0, 10 or -3, giving an empty view that callers
    // can test with empty().
    return {};
}

// Works for every int16_t, not only numbers with a paragraph: 22 gives the prefix followed by 22,
// and -7 gives the prefix followed by -7, since std::to_string writes the sign.
std::string ResultHeading(std::int16_t number)
{
    // Copies the prefix into an owning string first, because a string_view cannot be appended to.
    std::string heading(HeadingPrefix);
    heading += std::to_string(number);
    return heading;
}

} // namespace modVizivEzezuRuveraDezaze
