/*
 * Feeds `Localization::SetLanguage` from two sources, the stored choice one frame after creation
 * and the keyboard in every later frame, and looks up fonts by language.
 */
#include "core/localization/LocalizationChanger.h"

#include "core/localization/Localization.h"
#include "data/PrefsManager.h"
#include "engine/input/Input.h"

namespace Quorvex {

namespace {

using Engine::Key;

constexpr std::pair<Key, const char*> LanguageKeys[] = {
    {Key::R, "RU"}, {Key::E, "EN"}, {Key::D, "DE"}, {Key::J, "JP"}, {Key::F, "FR"}};

void ApplyStoredLanguage() {
    // With nothing stored the language stays as it is, and no text is rewritten.
    if (std::string language = PrefsManager::GetLanguage(); !language.empty()) {
        Localization::SetLanguage(std::move(language));
    }
}

} // namespace

std::optional<Engine::Font> LocalizationChanger::GetFont(std::string_view id) const {
    // With the default list "JP" finds a font and "DE" gives nothing.
    const auto entry = std::ranges::find(LanguageFonts, id, &LanguageFont::ID);
    return entry != LanguageFonts.end() ? std::optional(entry->_LanguageFont) : std::nullopt;
}

void LocalizationChanger::OnCreate() {
    PersonalUtility::DelayByFrames(ApplyStoredLanguage, 1, *this);
}

void LocalizationChanger::OnFrame() {
    if (!Engine::Input::KeyHeld(Key::LeftControl) || Engine::Input::TextEntry()) {
        return;
    }
    // The loop does not stop at a hit: with R and F pressed in one frame, Russian is set first and
    // French remains.
    for (const auto& [key, language] : LanguageKeys) {
        if (Engine::Input::KeyPressed(key)) {
            Localization::SetLanguage(language);
        }
    }
}

} // namespace Quorvex
