#pragma once

#include <string>
#include <string_view>

/// All text is UTF-8. Broken sequences read as the replacement character, byte by byte.
namespace Base::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

/// Removes the first character from a text that is not empty, and returns it.
char32_t Take(std::string_view& text);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

bool IsValid(std::string_view text);
std::string Repair(std::string_view text);

/// The number of characters.
std::size_t Length(std::string_view text);
/// The first `count` characters, or all of them.
std::string_view Prefix(std::string_view text, std::size_t count);

} // namespace Base::Utf8
