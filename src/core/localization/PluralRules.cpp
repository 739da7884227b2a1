/*
 * Finds the plural choices in a text and replaces, counts or reduces them. All three tasks hand
 * their own callbacks to the same `Walk`, so they agree on what a choice is. One malformed choice
 * spoils the whole text: the partial result is dropped, and the caller gets the text unchanged or,
 * from `Choices`, nothing.
 */
#include "core/localization/PluralRules.h"

#include <cctype>
#include <cmath>
#include <type_traits>

namespace Quorvex {

namespace {

/// A choice that begins at `open`: its argument, the forms and where it ends.
struct Found {
    std::size_t Argument = 0;
    // Views into the scanned text, which must outlive them.
    std::vector<std::string_view> Forms;
    std::size_t End = 0;
};

/// Nothing when no choice begins at `open`; an empty form list when one begins but is malformed.
std::optional<Found> ChoiceAt(std::string_view text, std::size_t open) {
    std::size_t at = open + 1;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0) {
        ++at;
    }
    // Digits and then a bar make a choice, so "{0}", "{0:>3}" and "{}" are left for fmt.
    if (at == open + 1 || at >= text.size() || text[at] != '|') {
        return std::nullopt;
    }
    Found found;
    found.Argument = std::stoul(std::string(text.substr(open + 1, at - open - 1)));
    // Looking for either brace means that a choice cannot hold another: "{0|a {1}|b}" meets "{"
    // first and is malformed.
    const std::size_t close = text.find_first_of("{}", at);
    if (close == std::string_view::npos || text[close] != '}') {
        return found;
    }
    for (std::string_view forms = text.substr(at + 1, close - at - 1);;) {
        const std::size_t bar = forms.find('|');
        // At least one form is always added, if only an empty one, so an empty list can stand for
        // a malformed choice. "{0||s}" gives an empty form and "s".
        found.Forms.push_back(forms.substr(0, bar));
        if (bar == std::string_view::npos) {
            break;
        }
        forms.remove_prefix(bar + 1);
    }
    found.End = close + 1;
    return found;
}

std::optional<double> NumberOf(const fmt::format_args& args, std::size_t index) {
    const auto arg = args.get(static_cast<int>(index));
    return fmt::visit_format_arg(
        [](auto value) -> std::optional<double> {
            using T = decltype(value);
            // Booleans and characters are arithmetic types too, but do not count as numbers here.
            // Strings and a missing argument also give nothing.
            if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) {
                return static_cast<double>(value);
            } else {
                return std::nullopt;
            }
        },
        arg);
}

/// Walks the text, handing each stretch outside a choice and each choice to the callbacks. False on a malformed one.
template <class Plain, class OnChoice>
bool Walk(std::string_view text, Plain plain, OnChoice onChoice) {
    std::size_t from = 0;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        // "{{" is fmt's escape for a literal brace. Both braces are passed over and stay in the
        // plain stretch.
        if (open + 1 < text.size() && text[open + 1] == '{') {
            ++open;
            continue;
        }
        const std::optional<Found> found = ChoiceAt(text, open);
        if (!found) {
            continue;
        }
        if (found->Forms.empty()) {
            return false;
        }
        plain(text.substr(from, open - from));
        onChoice(*found);
        from = found->End;
        // The loop searches from `open + 1`, which is now exactly the end of the choice, so one
        // that follows directly is not missed.
        open = from - 1;
    }
    plain(text.substr(from));
    return true;
}

} // namespace

// Must agree with `FormOf`, whose highest result in each language is one less than this count.
std::size_t PluralRules::FormCount(std::string_view language) {
    if (language == "RU") {
        return 3;
    }
    return language == "JP" ? 1 : 2;
}

std::size_t PluralRules::FormOf(std::string_view language, double number) {
    // The sign is dropped, so -1 takes the same form as 1.
    const double whole = std::floor(std::abs(number));
    const bool isWhole = whole == std::abs(number);
    if (language == "JP") {
        return 0;
    }
    if (language == "FR") {
        // 0, 1 and 1.5 take the first form, 2 the second.
        return whole < 2 ? 0 : 1;
    }
    if (language == "RU") {
        if (!isWhole) {
            return 1;
        }
        // The last two digits decide. Taking the remainder before the conversion keeps huge
        // numbers within the range of the integer.
        const auto n = static_cast<long long>(std::fmod(whole, 100.0));
        if (n % 10 == 1 && n != 11) {
            return 0;
        }
        // 3 and 22 give 1; 5, 11 and 13 give 2. 21 has already left above with 0.
        return n % 10 >= 2 && n % 10 <= 4 && (n < 12 || n > 14) ? 1 : 2;
    }
    // Without `isWhole`, 1.5 would pass for 1, since its whole part is 1.
    return isWhole && whole == 1 ? 0 : 1;
}

std::string PluralRules::Choose(std::string_view text, std::string_view language, fmt::format_args args) {
    std::string chosen;
    const bool wellFormed = Walk(
        text, [&](std::string_view plain) { chosen += plain; },
        [&](const Found& found) {
            const std::optional<double> number = NumberOf(args, found.Argument);
            const std::size_t form = number ? FormOf(language, *number) : found.Forms.size() - 1;
            // The limit matters when a text gives fewer forms than its language has: 5 in Russian
            // asks for form 2, and of two forms the last is used.
            chosen += found.Forms[std::min(form, found.Forms.size() - 1)];
        });
    return wellFormed ? chosen : std::string(text);
}

std::optional<std::vector<PluralRules::Choice>> PluralRules::Choices(std::string_view text) {
    std::vector<Choice> choices;
    if (!Walk(
            text, [](std::string_view) {},
            [&](const Found& found) { choices.push_back({found.Argument, found.Forms.size()}); })) {
        return std::nullopt;
    }
    return choices;
}

std::string PluralRules::WithoutChoices(std::string_view text) {
    std::string reduced;
    const bool wellFormed = Walk(
        text, [&](std::string_view plain) { reduced += plain; },
        [&](const Found& found) { reduced += fmt::format("{{{}}}", found.Argument); });
    return wellFormed ? reduced : std::string(text);
}

} // namespace Quorvex
