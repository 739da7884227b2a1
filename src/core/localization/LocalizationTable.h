#pragma once

#include "base/Result.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvex {

/// Texts by key and language, merged from any number of documents of the form `{"Key": {"DE": "Text"}}`.
class LocalizationTable {
public:
    static constexpr std::array<std::string_view, 4> Translations{"DE", "FR", "RU", "JP"};
    /// How the log begins its warning of a key that was asked for and has no entry.
    static constexpr std::string_view UnlistedWarning = "No file of texts lists";

    /// Merges the folder's JSON files in the order of their names. A file that cannot be read is logged and left out.
    static LocalizationTable Load(const std::string& folder);

    /// Adds a document's entries; `source` names it in messages. Where a text is already known, the first one stays.
    Base::Result<> Merge(std::string_view jsonText, std::string_view source);
    /// Null when there is no such text.
    const std::string* Find(std::string_view key, std::string_view language) const;
    bool Contains(std::string_view key) const { return _entries.contains(key); }

    /// One line for each document left out, missing translation, unknown language, key with blanks around it, and text
    /// whose placeholders or tags differ from its key's.
    std::vector<std::string> Check() const;

private:
    struct Entry {
        std::string Source;
        std::map<std::string, std::string, std::less<>> Texts;
    };

    static std::vector<std::string> FaultsOf(const std::string& key, const Entry& entry);

    std::map<std::string, Entry, std::less<>> _entries;
    std::vector<std::string> _unreadable;
};

} // namespace Quorvex
