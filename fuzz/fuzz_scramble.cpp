// Scrambling of stored keys and values: no text makes either routine fail, neither ever writes a
// code outside 0..255, each keeps exactly the characters it can shift, in order, and the other
// routine gives those back. Text of codes 71 to 255 (what the store holds) comes back whole.
//
// Input: any text (see FuzzInput.h), and the same bytes read as codes 71..255.
#include "app/modSettings.h"
#include "fuzz/FuzzInput.h"

#include <QString>

namespace {

using fuzzinput::expect;

QString keptCodes(const QString& text, int lowest, int highest)
{
    QString kept;
    for (const QChar character : text) {
        if (character.unicode() >= lowest && character.unicode() <= highest) {
            kept.append(character);
        }
    }
    return kept;
}

bool allCodesWithin(const QString& text, int lowest, int highest)
{
    return keptCodes(text, lowest, highest).size() == text.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::u16string units = fuzzinput::unitsFromBytes(data, size);
    const QString text = QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
    constexpr int Shift = modSettings::ScrambleShift;

    const QString scrambled = modSettings::ScrambleText(text);
    expect(allCodesWithin(scrambled, Shift, 255), "a scrambled code outside 71..255");
    expect(modSettings::UnscrambleText(scrambled) == keptCodes(text, 0, 255 - Shift),
           "scrambling did not keep exactly the codes 0..184, or unscrambling lost them");

    const QString unscrambled = modSettings::UnscrambleText(text);
    expect(allCodesWithin(unscrambled, 0, 255 - Shift), "an unscrambled code outside 0..184");
    expect(modSettings::ScrambleText(unscrambled) == keptCodes(text, Shift, 255),
           "unscrambling did not keep exactly the codes 71..255, or scrambling lost them");

    QString stored;
    for (std::size_t i = 0; i < size; ++i) {
        stored.append(QChar(static_cast<char16_t>(Shift + data[i] % (256 - Shift))));
    }
    expect(modSettings::ScrambleText(modSettings::UnscrambleText(stored)) == stored,
           "stored text of codes 71..255 did not come back whole");
    return 0;
}
