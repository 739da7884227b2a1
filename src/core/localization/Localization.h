#pragma once

#include "engine/scene/Event.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace Engine {
class Text;
} // namespace Engine

namespace Quorvex {

class LocalizationTable;

/// The texts that the player reads. A key is the English text itself, so whatever has no translation shows in English.
/// The table is all of content/texts/.
class Localization {
public:
    static constexpr std::string_view English = "EN";

    /// Blanks around the key do not count. Without an entry or a translation the key comes back as it was.
    static std::string GetText(std::string_view key);
    /// `Format("Level {0}", 3)`: the text with its placeholders filled in. A plural choice such as `{0|coin|coins}`
    /// becomes the form that its number takes in the language of the text (see `PluralRules`).
    template <class... Args>
    static std::string Format(std::string_view key, const Args&... args) {
        return Fill(key, fmt::make_format_args(args...));
    }
    /// Shows the key's text in a text element, now and after every change of language.
    static void DynamicKey(Engine::Text& textObject, std::string_view key);

    /// "EN", "DE", "FR", "RU" or "JP".
    static const std::string& LanguageKey();
    /// Stores the choice, and rewrites every text element.
    static void SetLanguage(std::string key);
    static Engine::Event<>& OnLanguageChanged();

    /// Replaces the table. The lookups load the game's own when none has been given.
    static void LoadLocalizationData(LocalizationTable table);
    static void LoadLocalizationData();

private:
    static std::string Fill(std::string_view key, fmt::format_args args);
};

} // namespace Quorvex
