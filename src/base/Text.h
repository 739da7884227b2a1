#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Base::Text {

/// Without ASCII white space at either end.
std::string_view Trim(std::string_view text);
/// Empty pieces are kept: there is always one more piece than separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// Replaces every `from`; what is put in is not searched again.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view piece);

/// Case is changed for the letters of ASCII, Latin-1 and Russian, whatever the locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Nothing unless the whole text, but for white space around it, is one number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

} // namespace Base::Text
