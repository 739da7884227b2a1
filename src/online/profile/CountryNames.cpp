/*
 * Translates country names with a compiled gettext catalogue and sorts the countries by the
 * result. The file is read whole, its tables are turned into a map of views, and each name is
 * looked up there, with the game's own texts as the fallback. Reads beyond the end give zero or
 * shortened text, so a truncated file yields fewer or poorer names and no exception.
 */
#include "online/profile/CountryNames.h"

#include "base/Files.h"
#include "base/Text.h"
#include "core/localization/Localization.h"

#include <cstring>

namespace Quorvex {
namespace {

/// Gives 0 beyond the end.
std::size_t WordAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t word = 0;
    if (offset + sizeof word <= bytes.size()) {
        // Copied, not cast, because the offset need not be aligned for a 32-bit read.
        std::memcpy(&word, &bytes[offset], sizeof word);
    }
    return word;
}

/// A gettext catalogue holds two tables, of keys and of translations, whose entries are a length and an offset.
std::map<std::string_view, std::string_view> ReadCatalog(std::string_view bytes) {
    constexpr std::size_t Magic = 0x950412DE;
    constexpr std::size_t CountAt = 8;
    constexpr std::size_t KeysAt = 12;
    constexpr std::size_t TranslationsAt = 16;
    constexpr std::size_t EntrySize = 8;

    const auto text = [bytes](std::size_t tableAt, std::size_t index) {
        // In a table at 28, entry 2 begins at 28 + 2 * 8 = 44: its length is at 44 and its offset
        // at 48. The offset is limited to the size because substr throws beyond it; too great a
        // length is cut by substr itself.
        const std::size_t entry = WordAt(bytes, tableAt) + index * EntrySize;
        return bytes.substr(std::min(WordAt(bytes, entry + EntrySize / 2), bytes.size()), WordAt(bytes, entry));
    };
    // Other content, or a file in the opposite byte order, fails the comparison and gives an empty
    // catalogue. The limit keeps a damaged count from causing a huge loop, as each entry takes
    // eight bytes.
    const std::size_t count =
        WordAt(bytes, 0) == Magic ? std::min(WordAt(bytes, CountAt), bytes.size() / EntrySize) : 0;
    // The views point into the caller's bytes, which must outlive the map.
    std::map<std::string_view, std::string_view> catalog;
    for (std::size_t index = 0; index < count; ++index) {
        catalog.emplace(text(KeysAt, index), text(TranslationsAt, index));
    }
    return catalog;
}

/// Files "Österreich" under O.
std::string SortingName(const FlagData& flag) {
    constexpr std::pair<std::string_view, std::string_view> PlainLetters[] = {{"ä", "a"}, {"å", "a"}, {"é", "e"},
                                                                              {"î", "i"}, {"ö", "o"}, {"ü", "u"}};
    // Lowered first, since the table holds only small letters.
    std::string name = Base::Text::ToLower(flag.CountryName);
    for (const auto& [accented, plain] : PlainLetters) {
        name = Base::Text::Replace(name, accented, plain);
    }
    return name;
}

} // namespace

std::vector<FlagData> TranslateCountries(std::vector<FlagData> flags) {
    const std::string& language = Localization::LanguageKey();
    const auto bytes = Base::Files::Read(Base::Files::ShareFolder() / fmt::format("flags/countries-{}.mo", language));
    // Without a catalogue for the language the list goes back with the names and the order that it
    // came with.
    if (!bytes) {
        return flags;
    }
    const auto catalog = ReadCatalog(*bytes);
    for (FlagData& flag : flags) {
        const auto entry = catalog.find(flag.CountryName);
        flag.CountryName =
            entry != catalog.end() ? std::string(entry->second) : Localization::GetText(flag.CountryName);
    }
    // The sorting name serves only for comparison, so the player still sees the accents.
    std::ranges::sort(flags, {}, SortingName);
    return flags;
}

} // namespace Quorvex
