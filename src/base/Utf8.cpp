/*
 * Converts between UTF-8 bytes and characters. `Take` and `Append` do the work for one character,
 * and the other functions loop over them, so all agree on what counts as broken. Reading and
 * writing share one table of the lowest character for each length.
 */
#include "base/Utf8.h"

#include <array>
#include <bit>

namespace Base::Utf8 {
namespace {

constexpr int MaxBytes = 4;
/// By the number of bytes: anything lower has a shorter form, which is the only valid one.
constexpr std::array<char32_t, MaxBytes + 1> LowestCharacter = {0, 0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t code) {
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code <= 0x10FFFF && !surrogate;
}

} // namespace

// The lead byte is removed first and the others only on success. A broken sequence thus uses up
// one byte, and its remaining bytes are read afresh: a cut-off E2 82 gives two replacements.
char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence. A single one marks a continuation
    // byte, which cannot start a character.
    const int bytes = std::countl_one(lead);
    if (bytes == 0) {
        return lead;
    }
    if (bytes == 1 || bytes > MaxBytes || std::ssize(text) < bytes - 1) {
        return Replacement;
    }
    // Keeps the lead byte's payload, to which each further byte adds six bits: E2 82 AC gives 0x2,
    // 0x82, then 0x20AC.
    char32_t code = lead & (0x7F >> bytes);
    for (const char next : text.substr(0, bytes - 1)) {
        if ((next & 0xC0) != 0x80) {
            return Replacement;
        }
        code = code << 6 | (next & 0x3F);
    }
    if (code < LowestCharacter[bytes] || !IsCharacter(code)) {
        return Replacement;
    }
    text.remove_prefix(bytes - 1);
    return code;
}

void Append(std::string& text, char32_t character) {
    if (character < LowestCharacter[2]) {
        text += static_cast<char>(character);
        return;
    }
    if (!IsCharacter(character)) {
        character = Replacement;
    }
    int bytes = MaxBytes;
    // Stops at 2 at the latest, since anything below 0x80 has returned already.
    while (character < LowestCharacter[bytes]) {
        --bytes;
    }
    int shift = 6 * (bytes - 1);
    // The cast keeps the low byte. For 0x20AC, `bytes` is 3 and `shift` 12: 0xFF00 >> 3 ends in
    // E0, and with the 2 on top that makes E2.
    text += static_cast<char>(0xFF00 >> bytes | character >> shift);
    while ((shift -= 6) >= 0) {
        text += static_cast<char>(0x80 | (character >> shift & 0x3F));
    }
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += Take(text);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        Append(text, character);
    }
    return text;
}

bool IsValid(std::string_view text) {
    // Only broken input changes on the way through `Repair`. A properly encoded replacement
    // character survives it and counts as valid.
    return Repair(text) == text;
}

std::string Repair(std::string_view text) {
    return Encode(Decode(text));
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    // Each byte that reads as a replacement counts as one character, as in `Decode`.
    for (; !text.empty(); ++length) {
        Take(text);
    }
    return length;
}

std::string_view Prefix(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) {
        Take(rest);
    }
    // `rest` is always the tail of `text`, so the difference in size is the length in bytes of the
    // characters taken. The view never cuts a valid character in two.
    return text.substr(0, text.size() - rest.size());
}

} // namespace Base::Utf8
