/*
 * Merges JSON documents into one map from key to language to text, and answers lookups from it.
 * `Load` carries on past a bad file and keeps its message, so that `Check` can list it along with
 * the faults of the entries. In those checks the key is the model: its placeholders and tags are
 * what every translation has to match.
 */
#include "core/localization/LocalizationTable.h"

#include "base/Files.h"
#include "base/JsonFields.h"
#include "base/Log.h"
#include "base/Text.h"
#include "core/localization/PluralRules.h"

#include <algorithm>
#include <set>

namespace Quorvex {

namespace {

/// The "{0}"s of a text; nothing when a brace has no partner.
std::optional<std::set<std::string, std::less<>>> Placeholders(std::string_view text) {
    // Being a set, it ignores order and repetition, so a translation may move "{1}" before "{0}"
    // or use one twice.
    std::set<std::string, std::less<>> found;
    for (std::size_t open = text.find_first_of("{}"); open != std::string_view::npos; open = text.find_first_of("{}")) {
        const std::size_t close = text.find_first_of("{}", open + 1);
        // The next brace of either kind must be the closing one. "{0} of {1}" gives two
        // placeholders, while "{0" and "{{0}}" give nothing.
        if (text[open] != '{' || close == std::string_view::npos || text[close] != '}') {
            return std::nullopt;
        }
        found.emplace(text.substr(open, close - open + 1));
        text.remove_prefix(close + 1);
    }
    return found;
}

/// The "<b>"s of a text, in any order. Lines may be broken anywhere.
std::multiset<std::string_view> Tags(std::string_view text) {
    // The views point into `text`, which must outlive the result. Repeated tags count: two "<b>"
    // in the key call for two in the translation.
    std::multiset<std::string_view> found;
    for (std::size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<', open + 1)) {
        const std::size_t close = text.find('>', open);
        // A "<" that is never closed is entered as a tag of one character, so a key and its
        // translation must agree on it too.
        found.insert(text.substr(open, close == std::string_view::npos ? 1 : close - open + 1));
    }
    found.erase("<br>");
    return found;
}

/// Each plural choice gives as many forms as the language has.
bool HasItsForms(std::string_view text, std::string_view language) {
    const auto choices = PluralRules::Choices(text);
    // A text without choices passes in every language. "{0|coin|coins}" passes in DE with its two
    // forms and fails in RU, which needs three.
    return choices && std::ranges::all_of(*choices, [&](const PluralRules::Choice& choice) {
               return choice.Forms == PluralRules::FormCount(language);
           });
}

/// French sets a no-break blank before these marks, so that they never begin a line and keep their distance.
bool HasPlainBlankBeforeMark(std::string_view text) {
    for (std::size_t at = text.find(' '); at != std::string_view::npos; at = text.find(' ', at + 1)) {
        // The size test covers a blank at the very end. "Non !" with an ordinary blank is caught,
        // "Non!" is not.
        if (at + 1 < text.size() && std::string_view(":;!?").find(text[at + 1]) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

LocalizationTable LocalizationTable::Load(const std::string& folder) {
    LocalizationTable table;
    for (const std::string& name : Base::Files::List(folder, ".json")) {
        const Base::Result<std::string> text = Base::Files::Read(folder + "/" + name);
        // A failed read and a failed merge end in the same report. `Merge` parses the whole
        // document before it touches the entries, so a bad file adds nothing.
        const Base::Result<> merged = text ? table.Merge(*text, name) : text.GetError();
        if (!merged) {
            Base::Log::Error("{}", merged.Message());
            table._unreadable.push_back(merged.Message());
        }
    }
    return table;
}

Base::Result<> LocalizationTable::Merge(std::string_view jsonText, std::string_view source) {
    using Document = std::map<std::string, std::map<std::string, std::string>>;
    const Base::Result<Document> document = Base::FromJsonText<Document>(jsonText, Base::StrictJson);
    if (!document) {
        return Base::Error{fmt::format("{}: {}", source, document.Message())};
    }
    for (const auto& [key, texts] : *document) {
        // A later document can add languages to a known key, but `Source` stays the first one. If
        // a.json gives "Play" in DE and b.json in DE and FR, only the FR text is taken from
        // b.json, and messages name a.json.
        Entry& entry = _entries.try_emplace(key, Entry{std::string(source), {}}).first->second;
        entry.Texts.insert(texts.begin(), texts.end());
    }
    return {};
}

const std::string* LocalizationTable::Find(std::string_view key, std::string_view language) const {
    const auto entry = _entries.find(key);
    if (entry == _entries.end()) {
        return nullptr;
    }
    const auto text = entry->second.Texts.find(language);
    // The pointer leads into the map. Further merges leave it valid, since they only insert; it
    // ends with the table.
    return text != entry->second.Texts.end() ? &text->second : nullptr;
}

std::vector<std::string> LocalizationTable::Check() const {
    std::vector<std::string> lines = _unreadable;
    for (const auto& [key, entry] : _entries) {
        for (const std::string& fault : FaultsOf(key, entry)) {
            lines.push_back(fmt::format("{}: \"{}\": {}", entry.Source, key, fault));
        }
    }
    return lines;
}

std::vector<std::string> LocalizationTable::FaultsOf(const std::string& key, const Entry& entry) {
    std::vector<std::string> faults;
    if (Base::Text::Trim(key) != key) {
        faults.emplace_back("blanks around the key");
    }
    for (const std::string_view language : Translations) {
        // An empty text counts as missing, so the placeholder and tag tests below pass over it.
        if (const auto text = entry.Texts.find(language); text == entry.Texts.end() || text->second.empty()) {
            faults.push_back(fmt::format("no {} text", language));
        }
    }
    // Choices are reduced first, because their forms differ by language: "{0} {0|coin|coins}" is
    // compared as "{0} {0}". If the key's own braces are broken, nothing is expected and every
    // non-empty text is reported.
    const auto expected = Placeholders(PluralRules::WithoutChoices(key));
    if (!HasItsForms(key, "EN")) {
        faults.emplace_back("wrong plural forms in EN");
    }
    for (const auto& [language, text] : entry.Texts) {
        // The chain reports at most the first fault of each text, so another may show once that
        // one is gone. "EN" is allowed here although it is not among the translations.
        if (language != "EN" && std::ranges::find(Translations, language) == Translations.end()) {
            faults.push_back(fmt::format("unknown language {}", language));
        } else if (!text.empty() && (!expected || Placeholders(PluralRules::WithoutChoices(text)) != expected)) {
            faults.push_back(fmt::format("broken placeholders in {}", language));
        } else if (!text.empty() && Tags(text) != Tags(key)) {
            faults.push_back(fmt::format("broken tags in {}", language));
        } else if (!HasItsForms(text, language)) {
            faults.push_back(fmt::format("wrong plural forms in {}", language));
        } else if (language == "FR" && HasPlainBlankBeforeMark(text)) {
            faults.emplace_back("a plain blank before : ; ! ? in FR");
        }
    }
    return faults;
}

} // namespace Quorvex
