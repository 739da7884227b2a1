/*
 * Trims, splits, joins, replaces, compares and parses text without consulting a locale. Changing
 * case goes through `Utf8::Decode` and `Utf8::Encode` and so works on characters, while the
 * searching functions compare bytes. The number parsers share one template, which trims first.
 */
#include "base/Text.h"

#include "base/Utf8.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>

namespace Base::Text {
namespace {

/// A run of capitals, and how far behind them their small letters lie.
struct Capitals {
    char32_t First;
    char32_t Last;
    char32_t ToSmall;
};

// The gap between the two Latin-1 runs leaves out the multiplication sign, which has no small
// form. The first Cyrillic run lies 80 before its small letters, the second 32.
constexpr std::array<Capitals, 5> Alphabets = {{
    {U'A', U'Z', U'a' - U'A'},
    {U'À', U'Ö', U'à' - U'À'},
    {U'Ø', U'Þ', U'ø' - U'Ø'},
    {U'Ѐ', U'Џ', U'ѐ' - U'Ѐ'},
    {U'А', U'Я', U'а' - U'А'},
}};

// Broken bytes come back as the replacement character, so the result can be longer than `text`.
std::string ChangeCase(std::string_view text, bool toUpper) {
    std::u32string characters = Utf8::Decode(text);
    for (char32_t& character : characters) {
        for (const Capitals& capitals : Alphabets) {
            // The subtraction may wrap below zero; the huge value it then gives lies in no run, so
            // the character stays as it is.
            const char32_t capital = toUpper ? character - capitals.ToSmall : character;
            if (capital >= capitals.First && capital <= capitals.Last) {
                character = toUpper ? capital : capital + capitals.ToSmall;
                break;
            }
        }
    }
    return Utf8::Encode(characters);
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no leading plus, so one is dropped here. In "+-5" it stays, which makes
    // the parse fail instead of yielding -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // `stop == end` turns away "12px", and the finite test turns away "inf" and "nan", which
    // `from_chars` reads as floats. Empty text and numbers out of range fail through `error`.
    return error == std::errc() && stop == end && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(Blanks);
    // The result is a view into the caller's text and must not outlive it.
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // After the last piece `end` is `npos`, and `end + 1` wraps to 0, so nothing is removed before
    // the loop stops. Empty text gives one empty piece.
    for (std::size_t end = 0; end != text.npos; text.remove_prefix(end + 1)) {
        end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 for ever, so it leaves the text unchanged. Matches do
    // not overlap: "aa" to "b" turns "aaa" into "ba".
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

std::string ToLower(std::string_view text) {
    return ChangeCase(text, false);
}

std::string ToUpper(std::string_view text) {
    return ChangeCase(text, true);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::string ToHex(std::string_view bytes) {
    std::string hex;
    for (const char byte : bytes) {
        // The cast keeps a byte such as 0xFF within 0 to 255, so that it prints as "ff".
        hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    }
    return hex;
}

} // namespace Base::Text
