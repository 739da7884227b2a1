/*
 * Fills the flag picker with translated country names, filters them by the typed text and sends
 * the chosen country when the picker closes. The entries are kept between openings until the
 * language changes or there are too few of them. The search walks _Flags, which is rebuilt
 * together with the container's children. The entries reach the profile tab through ChangeFlag.
 */
#include "online/profile/ChangeYourFlag.h"

#include "base/Text.h"
#include "core/localization/Localization.h"
#include "core/ui/ClearChildren.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "online/backend/PlayfabManager.h"
#include "online/profile/CountryNames.h"
#include "online/profile/FlagPickObject.h"
#include "online/profile/ProfileScreenManager.h"

namespace Quorvex {

void ChangeYourFlag::ShowPopup() {
    Popup::ShowPopup();
    // The names and their order depend on the language, so a full list is reused only if it was
    // made in the current one.
    if (Container->ChildCount() >= std::ssize(GameDataManager::Instance->Flags) &&
        _language == Localization::LanguageKey()) {
        return;
    }
    _language = Localization::LanguageKey();
    // The references go together with the objects that they point to, so the search meets no entry
    // of the old list.
    _Flags.clear();
    ClearChildren(*Container);
    // The list is passed by value: the translation changes a copy, and the game data keeps its own
    // names for the search.
    for (const FlagData& flag : TranslateCountries(GameDataManager::Instance->Flags)) {
        _Flags.emplace_back(_FlagPrefab.Instantiate(Container.Get()))->SetData(flag);
    }
    Engine::Layout::UpdateCanvases();
}

void ChangeYourFlag::HidePopup() {
    Popup::HidePopup();
    const PersistentData& data = *PersistentData::Instance;
    PlayfabManager& client = *PlayfabManager::Instance;
    const std::vector<FlagData>& flags = GameDataManager::Instance->Flags;
    // The stored code may be in capitals, so it is lowered before it is compared with the codes of
    // the list.
    const auto flag = std::ranges::find(flags, Base::Text::ToLower(data.CountryCode), &FlagData::CountryCode);
    // A code that is empty or not in the list sends no country, but the public record below is
    // still sent.
    if (flag != flags.end()) {
        client.SetCountryCode(flag->ID, data.CountryCode);
    }
    client.CreateOrReplacePlayerData_MongoDB(client.MyPlayFabID, data.AllPlayerData->GetPlayerPublicDataJson());
}

void ChangeYourFlag::InputField_Search(const Engine::InputField& inputField) {
    const std::string start = Base::Text::ToLower(inputField.GetText());
    const auto begins = [&start](std::string_view name) { return Base::Text::ToLower(name).starts_with(start); };
    const std::vector<FlagData>& flags = GameDataManager::Instance->Flags;
    bool anyMatch = false;
    for (const Engine::Ref<FlagPickObject>& flag : _Flags) {
        // The English name too, for a keyboard without the language's letters.
        const auto english = std::ranges::find(flags, flag->CountryCode, &FlagData::CountryCode);
        // With a German list, "ger" misses "Deutschland" but finds "Germany". An empty text begins
        // every name, so clearing the field brings back all entries.
        const bool matches = begins(flag->CountryName) || (english != flags.end() && begins(english->CountryName));
        flag->GetObject().SetActive(matches);
        anyMatch |= matches;
    }
    _noMatchNote->SetActive(!anyMatch);
}

void ChangeYourFlag::ChangeFlag() {
    _ProfileScreen->RefreshFlag();
}

} // namespace Quorvex
