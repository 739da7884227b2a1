/*
 * Fills an entry of the flag picker, loads its picture late and makes its country the player's
 * when it is tapped. SetData with catalogue data only notes that a picture is due; OnLateFrame
 * requests it once. Activate stores the code and then the picture on this device, and has the
 * profile tab redraw through the picker.
 */
#include "online/profile/FlagPickObject.h"

#include "base/Text.h"
#include "core/loading/AssetReferenceExtention.h"
#include "data/PersistentData.h"
#include "engine/ui/Text.h"
#include "online/profile/ChangeYourFlag.h"

namespace Quorvex {

void FlagPickObject::SetData(const FlagData& data) {
    _data = data;
    SetData(data.CountryCode, data.CountryName, nullptr);
    // Set after the texts are in place; the entry can be read, searched and chosen before its
    // picture comes.
    _awaitsPicture = true;
}

// Reading all flags at once would stall the game, so each waits until it is scrolled onto the screen.
void FlagPickObject::OnLateFrame() {
    // Holds while the picture's upper edge is still below the bottom of the screen. An edge at -10
    // waits, one at 5 loads.
    if (!_awaitsPicture || FlagImage->GetRect().ScreenRect().Max.y < 0.0f) {
        return;
    }
    // Cleared before the request, so that the following frames do not repeat it.
    _awaitsPicture = false;
    AssetReferenceExtention::GetAsset<const Engine::Sprite>(
        _data->Sprite, [this](Engine::SpritePtr sprite) { FlagImage->SetSprite(std::move(sprite)); }, this);
}

void FlagPickObject::SetData(std::string countryCode, std::string countryName, Engine::SpritePtr flag) {
    CountryCode = std::move(countryCode);
    CountryName = std::move(countryName);
    GetObject().SetName("Flag_" + CountryCode);
    _nameText->SetText(CountryName);
    FlagImage->SetSprite(std::move(flag));
}

bool FlagPickObject::IsPlayersChoice() const {
    const std::string& stored = PersistentData::Instance->CountryCode;
    // The entry's code is expected in small letters, as only the stored one is lowered. Without a
    // stored code no entry is preselected.
    return !stored.empty() && Base::Text::ToLower(stored) == CountryCode;
}

void FlagPickObject::Activate() {
    Select();
    PersistentData::Instance->CountryCode = CountryCode;
    // Captures nothing of the entry and works through the shared instances alone.
    const auto show = [](Engine::SpritePtr sprite) {
        PersistentData::Instance->CountryFlag = std::move(sprite);
        ChangeYourFlag::Instance->ChangeFlag();
    };
    if (_data) {
        AssetReferenceExtention::GetAsset<const Engine::Sprite>(_data->Sprite, show, this);
    } else {
        show(FlagImage->GetSprite());
    }
}

} // namespace Quorvex
