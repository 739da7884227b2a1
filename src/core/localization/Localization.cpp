/*
 * Turns keys into readable text from one table, which is loaded at the first lookup if none has
 * been given. A miss hands back the key, and `Fill` puts the plural choice and the number
 * formatting on top of that lookup. `SetLanguage` runs from the stored key through the text
 * components and the layouts to the event, so listeners are told when the texts have already been
 * rewritten.
 */
#include "core/localization/Localization.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "core/localization/LocalizationAndFontChangerComponent.h"
#include "core/localization/LocalizationTable.h"
#include "core/localization/PluralRules.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "data/PrefsManager.h"
#include "engine/scene/PerRun.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Text.h"

#include <cctype>
#include <set>

namespace Quorvex {

namespace {

struct State {
    std::optional<LocalizationTable> Table;
    std::string LanguageKey{Localization::English};
    Engine::Event<> OnLanguageChanged;
    std::set<std::string, std::less<>> UnlistedKeys;
};

Engine::PerRun<State> state;

// Loading goes through the overload that fills `state->Table`, so the dereference holds. Pointers
// from `Find` lead into this table and die when it is replaced, which is why `GetText` returns a
// copy.
const LocalizationTable& Table() {
    if (!state->Table) {
        Localization::LoadLocalizationData();
    }
    return *state->Table;
}

/// Warns once of each. What has no letters, such as "+10%", needs no entry.
void ReportIfUnlisted(std::string_view key) {
    const bool hasLetters = std::ranges::any_of(key, [](unsigned char byte) { return std::isalpha(byte) != 0; });
    // `emplace` comes last and succeeds only for a new key, so a listed key is never remembered
    // and a second request for "Play" stays quiet.
    if (hasLetters && !Table().Contains(key) && state->UnlistedKeys.emplace(key).second) {
        Base::Log::Warning("{} \"{}\"", LocalizationTable::UnlistedWarning, key);
    }
}

/// In the loaded scenes, then among the persistent objects.
template <class T>
std::vector<Engine::Ref<T>> FindEverywhere() {
    std::vector<T*> found = PersonalUtility::FindComponentsInScene<T>();
    for (const Engine::Object* root : Engine::Scenes::Get().Persistent().Roots()) {
        PersonalUtility::FindComponentsInHierarchyTopDown_Helper(*root, found);
    }
    return {found.begin(), found.end()};
}

template <class Arranger>
void SwitchOff(std::vector<Engine::Ref<Engine::Component>>& switchedOff) {
    for (const Engine::Ref<Arranger>& arranger : FindEverywhere<Arranger>()) {
        // Only what was on is switched off and noted, so an arranger that was already off is not
        // switched on later.
        if (arranger->IsEnabled()) {
            arranger->SetEnabled(false);
            switchedOff.emplace_back(arranger);
        }
    }
}

/// Has every layout worked out anew for texts of other lengths.
void RestartLayouts() {
    Engine::Layout::UpdateCanvases();
    std::vector<Engine::Ref<Engine::Component>> switchedOff;
    SwitchOff<Engine::ContentSizeFitter>(switchedOff);
    SwitchOff<Engine::LinearLayoutGroup>(switchedOff);
    // The list is captured by copy, because the local one is gone when this runs a frame later. An
    // arranger may have been destroyed in between, hence the test of each reference.
    const auto switchOn = [switchedOff] {
        for (const auto& arranger : switchedOff) {
            if (arranger) {
                arranger->SetEnabled(true);
            }
        }
        Engine::Layout::UpdateCanvases();
    };
    // The delay is tied to the `PersistentData` instance, which must therefore exist before the
    // first change of language.
    PersonalUtility::DelayByFrames(switchOn, 1, *PersistentData::Instance);
}

} // namespace

std::string Localization::GetText(std::string_view key) {
    const std::string_view language = LanguageKey().empty() ? English : LanguageKey();
    const std::string* text = key.empty() ? nullptr : Table().Find(Base::Text::Trim(key), language);
    if (text != nullptr) {
        return *text;
    }
    // This is also reached when the entry exists but has no text in this language, as is usual for
    // English. No warning follows then, since `Contains` is true.
    ReportIfUnlisted(Base::Text::Trim(key));
    return std::string(key);
}

std::string Localization::Fill(std::string_view key, fmt::format_args args) {
    const std::string_view language = LanguageKey().empty() ? English : LanguageKey();
    // An English fallback bends its nouns the English way.
    const bool translated = !key.empty() && Table().Find(Base::Text::Trim(key), language) != nullptr;
    try {
        // The choice has to be resolved first, since fmt cannot parse it: with 3, "{0}
        // {0|coin|coins}" becomes "{0} coins" and then "3 coins". A malformed choice comes through
        // unchanged, makes fmt throw and ends in the handler below.
        return fmt::vformat(PluralRules::Choose(GetText(key), translated ? language : English, args), args);
    } catch (const fmt::format_error& error) {
        Base::Log::Error("The text \"{}\" cannot be filled in: {}", key, error.what());
        return std::string(key);
    }
}

void Localization::DynamicKey(Engine::Text& textObject, std::string_view key) {
    // An existing component is reused, so calling this again for the same text replaces its key.
    auto& changer = textObject.GetObject().GetOrAdd<LocalizationAndFontChangerComponent>();
    changer.ChangeKey(std::string(key));
    changer.SetText();
}

const std::string& Localization::LanguageKey() {
    return state->LanguageKey;
}

void Localization::SetLanguage(std::string key) {
    // Stored before the move below empties `key`. `state->LanguageKey` must then be set before the
    // loop, because each component reads it while rewriting its text.
    PrefsManager::SetLanguage(key);
    state->LanguageKey = std::move(key);
    for (const auto& changer : FindEverywhere<LocalizationAndFontChangerComponent>()) {
        changer->OnLanguageChanged();
    }
    RestartLayouts();
    OnLanguageChanged().Raise();
}

Engine::Event<>& Localization::OnLanguageChanged() {
    return state->OnLanguageChanged;
}

void Localization::LoadLocalizationData(LocalizationTable table) {
    state->Table = std::move(table);
}

void Localization::LoadLocalizationData() {
    const std::filesystem::path folder = Base::Files::ShareFolder() / "content" / GameDataManager::LocalizationJsonFile;
    LoadLocalizationData(LocalizationTable::Load(folder.string()));
}

} // namespace Quorvex
