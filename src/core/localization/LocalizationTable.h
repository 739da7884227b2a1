#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Base {
class Json;
} // namespace Base

namespace Quorvex {

/// Texts by key and language, merged from any number of documents of the form `{"Key": {"DE": "Text"}}`.
class LocalizationTable {
public:
    static constexpr std::array<std::string_view, 4> Translations{"DE", "FR", "RU", "JP"};

    /// Adds the entries of a document; `source` names it in messages. Where a key is known, its first texts stay.
    void Merge(const Base::Json& document, std::string_view source);
    /// Null when there is no such text.
    const std::string* Find(std::string_view key, std::string_view language) const;
    bool Contains(std::string_view key) const { return _entries.contains(key); }

    /// One line for each missing translation, unknown language, key with blanks around it, and text whose
    /// placeholders differ from its key's.
    std::vector<std::string> Check() const;

private:
    struct Entry {
        std::string Source;
        std::map<std::string, std::string, std::less<>> Texts;
    };

    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace Quorvex
