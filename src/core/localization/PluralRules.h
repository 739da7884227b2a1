#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvex {

/// How each language bends a noun after a number. A text names the forms in a choice beside its placeholder,
/// `"{0} {0|coin|coins}"`: English, German and French give one and other, Russian one, few and many, Japanese one form.
/// The choice is replaced by the form that the number of its placeholder takes; the number itself is filled in later.
class PluralRules {
public:
    /// A choice found in a text: the index of its number and how many forms it gives.
    struct Choice {
        std::size_t Argument = 0;
        std::size_t Forms = 0;
    };

    /// How many forms a choice in that language must give.
    static std::size_t FormCount(std::string_view language);
    /// The form, counted from 0, that the number takes.
    static std::size_t FormOf(std::string_view language, double number);

    /// The text with each choice replaced by its form; a choice whose number is missing keeps its last form.
    static std::string Choose(std::string_view text, std::string_view language, fmt::format_args args);
    /// The choices of a text, in order; nothing when one of them is malformed.
    static std::optional<std::vector<Choice>> Choices(std::string_view text);
    /// The text with each choice reduced to its placeholder, as `"{0}"`.
    static std::string WithoutChoices(std::string_view text);
};

} // namespace Quorvex
