/*
 * Fills each line with as many letters as the width allows. `BreakLines` asks `TakeLine` for one
 * line at a time and goes on from the start it gives back, until that start lies past the last
 * letter. `TakeLine` walks forward and, on overflow, falls back on the last place that
 * `MayBreakBetween` allowed.
 */
#include "engine/ui/text/LineBreaker.h"

namespace Engine {
namespace {

/// A box that was sized to its text must still hold it after rounding. In ems.
constexpr float Tolerance = 0.002f;

bool IsSpace(char32_t character) {
    return character == U' ' || character == U'\u3000';
}

bool IsJapanese(char32_t character) {
    return (character >= 0x3000 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view NeverFirst =
        U"!?:;»%),.、。，．・：；？！ー〜…）」』】％々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
    constexpr std::u32string_view NeverLast = U"(（「『【";
    // A minus sign stays with its number: "-5" is not broken.
    const bool hyphen = before == U'-' && (after < U'0' || after > U'9');
    if (!IsSpace(before) && !hyphen && !IsJapanese(before) && !IsJapanese(after)) {
        return false;
    }
    // These hold after a space too, so in "Oui !" the mark stays with its word.
    return !IsSpace(after) && NeverFirst.find(after) == std::u32string_view::npos &&
           NeverLast.find(before) == std::u32string_view::npos;
}

/// The line that starts at `first`, and where the next one starts.
std::pair<TextLine, std::size_t> TakeLine(std::span<const Letter> letters, std::size_t first, float maxWidth) {
    TextLine inked{.First = first, .End = first};
    std::optional<std::pair<TextLine, std::size_t>> lastBreak;
    float width = 0.0f;
    std::size_t index = first;
    for (; index < letters.size() && letters[index].Character != U'\n'; ++index) {
        const Letter& letter = letters[index];
        // With "ab cd", advances of 1 and a width of 4, the break noted at "c" is the line "ab"
        // with the next start at 3. The "d" brings the width to 5, and that break is used.
        if (inked.End > first && MayBreakBetween(letters[index - 1].Character, letter.Character)) {
            lastBreak = {inked, index};
        }
        width += letter.Advance;
        if (IsSpace(letter.Character)) {
            continue;
        }
        // The first inked letter is taken however wide it is, so each line moves forward.
        if (width > maxWidth + Tolerance && inked.End > first) {
            inked.SplitsWord = true;
            return lastBreak.value_or(std::pair(inked, index));
        }
        inked.End = index + 1;
        inked.Width = width;
    }
    const TextLine whole{.First = first, .End = index, .Width = width};
    // The added 1 steps over the newline, or past the end of the letters, which stops
    // `BreakLines`. Text that ends in a newline therefore gets an empty last line.
    return {width > maxWidth + Tolerance ? inked : whole, index + 1};
}

} // namespace

void BreakLines(std::span<const Letter> letters, float maxWidth, std::vector<TextLine>& lines) {
    lines.clear();
    for (std::size_t first = 0; first <= letters.size();) {
        auto [line, next] = TakeLine(letters, first, maxWidth);
        for (std::size_t i = line.First; i < line.End; ++i) {
            line.Scale = std::max(line.Scale, letters[i].Scale);
        }
        lines.push_back(line);
        first = next;
    }
}

} // namespace Engine
