/*
 * Fills a leaderboard row from one entry. SetData keeps a copy of the entry, marks the row if it
 * is the player's own, and sets the place, name, score, flag and avatar. The avatar is asked for
 * through GameLinks and may arrive later, so its callback is guarded by the row.
 */
#include "online/social/LeaderboardItem.h"

#include "core/GameLinks.h"
#include "core/localization/Localization.h"
#include "data/GameDataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/backend/PlayfabManager.h"
#include "protocol/Names.h"
#include "protocol/SocialRequests.h"

namespace Quorvex {
namespace {

/// The country that the player chose, or else the one that the backend knows; empty for neither.
std::string CountryOf(const Protocol::PlayerProfile& profile) {
    const std::vector<FlagData>& flags = GameDataManager::Instance->Flags;
    const auto chosen =
        std::ranges::find(profile.Statistics, Protocol::Statistic::CountryID, &StatisticValue::StatisticName);
    // The statistic holds a flag's number, which is turned into that flag's country code. A number
    // that matches no flag falls through to the first known location.
    if (chosen != profile.Statistics.end()) {
        if (const auto flag = std::ranges::find(flags, chosen->Value, &FlagData::ID); flag != flags.end()) {
            return flag->CountryCode;
        }
    }
    return profile.Locations.empty() ? std::string() : profile.Locations.front().CountryCode.value_or("");
}

} // namespace

void LeaderboardItem::SetData(const Protocol::LeaderboardEntry& entry, int statValue) {
    Entry = std::make_shared<const Protocol::LeaderboardEntry>(entry);
    ShowBackground(entry.PlayFabId == PlayfabManager::Instance->MyPlayFabID);
    ShowPlacement(entry.Position);
    _Name->SetText(entry.DisplayName.empty() ? Localization::GetText("UNNAMED PLAYER")
                                             : Engine::Text::Escape(entry.DisplayName));
    _Score->SetText(std::to_string(statValue));
    GameDataManager::Instance->SetFlagToImage(CountryOf(entry.Profile), *_FlagImage);

    const auto showAvatar = [this](Engine::SpritePtr picture) { _AvatarImage->SetSprite(std::move(picture)); };
    GameLinks::Get().GetProfilePicture.Raise(entry.PlayFabId, entry.Profile.AvatarUrl.value_or(""),
                                             Engine::Guarded(this, showAvatar));
}

// Sets both the medal and the plain number to shown or hidden each time, so a row can be filled
// again with another place. Positions count from 0: position 2 shows a medal with "3" on it,
// position 3 a plain "4".
void LeaderboardItem::ShowPlacement(int position) {
    const std::string medal = MedalFor(position);
    _MedalObject->SetActive(!medal.empty());
    _PlacementTextRegular->GetObject().SetActive(medal.empty());
    if (!medal.empty()) {
        _MedalImage->SetSprite(Engine::Assets::Get().LoadNow<const Engine::Sprite>(medal));
    }
    _PlacementTextMedal->SetText(std::to_string(position + 1));
    _PlacementTextRegular->SetText(std::to_string(position + 1));
}

std::string LeaderboardItem::MedalFor(int position) {
    const GameAssets& assets = *GameDataManager::Instance;
    const std::array medals{assets.GoldMedal, assets.SilverMedal, assets.BronzeMedal};
    // The range is checked before the array is read: 0 to 2 pick a medal, while -1 or 3 gives an
    // empty id.
    return position >= 0 && position < std::ssize(medals) ? medals[position] : std::string();
}

} // namespace Quorvex
