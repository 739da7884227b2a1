/*
 * Fills the profile tab each time it is enabled, and runs the change of nickname. Most of what it
 * shows comes from the records held by `PersistentData::Instance`; the ID comes from
 * `PlayfabManager`, and the leaderboard position arrives later through a callback. A new nickname
 * goes from the prompt into `_playerNickname`, then to the backend, and reaches the records and
 * the label only in the callback given to `ChangeNickname`.
 */
#include "online/profile/ProfileScreenManager.h"

#include "base/Utf8.h"
#include "core/localization/Localization.h"
#include "core/ui/dialogs/InputTextPrompt.h"
#include "core/ui/widgets/FillBar.h"
#include "data/PersistentData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/backend/PlayfabManager.h"
#include "online/social/StatisticItem.h"
#include "protocol/Names.h"

namespace Quorvex {
namespace {

AllPlayerData& Records() {
    return *PersistentData::Instance->AllPlayerData;
}

// Integer division drops the remainder: 9999 stays "9999", 10000 gives "10k" and 12999 gives
// "12k".
std::string ShortExperience(int experience) {
    constexpr int Thousand = 1000;
    constexpr int FirstShortened = 10000;
    return experience < FirstShortened ? std::to_string(experience) : fmt::format("{}k", experience / Thousand);
}

} // namespace

void ProfileScreenManager::OnEnable() {
    const PlayerDataPublic& player = *Records().PlayerDataPublic;
    _ServerIDText->SetText(PlayfabManager::Instance->MyPlayFabID);
    _NicknameText->SetText(Engine::Text::Escape(player.PlayerName));
    _LevelText->SetText(Localization::Format("{0} LVL", player.Level));
    ShowStatistics();
    ShowExperienceBar();
    RefreshFlag();
    const PersistentData& data = *PersistentData::Instance;
    _AvatarImage->SetSprite(data.AvatarPicture ? data.AvatarPicture : data.DefaultAvatarPicture);
}

void ProfileScreenManager::ShowStatistics() {
    AllPlayerData& records = Records();
    _VictoriesItem->SetValue(std::to_string(records.GetStat(StatisticsClass::Victories)));
    _DefeatsItem->SetValue(std::to_string(records.GetStat(StatisticsClass::Defeats)));
    _TechUnlockedItem->SetValue(std::to_string(records.GetStat(StatisticsClass::TechUnlocked)));
    _ShipsDestroyedItem->SetValue(std::to_string(records.GetStat(StatisticsClass::ShipsDestroyed)));
    _ExperienceItem->SetValue(ShortExperience(records.PlayerData.Experience));
    // Without a login no position is requested, and `_RaitingItem` keeps whatever it showed
    // before.
    if (PlayfabManager::Instance->LoggedIn) {
        records.GetLeaderboardPosition(
            Engine::Guarded(this, [this](int position) { _RaitingItem->SetValue(std::to_string(position)); }));
    }
}

void ProfileScreenManager::ShowExperienceBar() {
    const auto& thresholds = PersistentData::Instance->DataHolder.LevelExperience;
    const int level = Records().PlayerDataPublic->Level;
    // Row `level` holds the total that ends this level, so a level without a row is the top one.
    // An empty table ends here too, for levels from 0 up.
    if (level >= std::ssize(thresholds)) {
        _ExperienceBar->SetFill(1.0f);
        _ExperienceBarText->SetText(Localization::GetText("Top level"));
        return;
    }
    // Thresholds are running totals, while the bar covers the current level alone. With rows 100
    // and 250, level 1 and 160 experience, `previous` is 100, `gained` 60 and `needed` 150, so the
    // bar is 0.4 full and reads "60/150". Level 0 starts from 0.
    const int previous = level >= 1 ? ClampedRow(thresholds, level - 1).Experience : 0;
    const int gained = Records().PlayerData.Experience - previous;
    const int needed = ClampedRow(thresholds, level).Experience - previous;
    // Two equal thresholds make `needed` 0; the bar is then full instead of dividing by zero.
    _ExperienceBar->SetFill(needed > 0 ? static_cast<float>(gained) / static_cast<float>(needed) : 1.0f);
    _ExperienceBarText->SetText(fmt::format("{}/{}", gained, needed));
}

void ProfileScreenManager::RefreshFlag() {
    const Engine::SpritePtr& flag = PersistentData::Instance->CountryFlag;
    _FlagImage->SetSprite(flag).GetObject().SetActive(flag != nullptr);
}

void ProfileScreenManager::Button_NicknameEdit() {
    // Starting from the current name means that confirming without typing cannot submit text left
    // over from an earlier edit.
    _playerNickname = Records().PlayerDataPublic->PlayerName;
    InputTextPrompt::Instance->Show(Localization::GetText("Change your nickname"),
                                    Localization::GetText("Enter new nickname..."),
                                    Engine::Guarded(this, [this](const std::string& text) { _playerNickname = text; }),
                                    [self = Engine::Ref(this)] { return self && self->ConfimPlayerNicknameChange(); });
}

bool ProfileScreenManager::ConfimPlayerNicknameChange() {
    // Counted by the UTF-8 helper because `size()` would count bytes: two Cyrillic letters take
    // four.
    if (Base::Utf8::Length(_playerNickname) < Protocol::MinDisplayNameLength) {
        InputTextPrompt::Instance->ShowErrorText(Localization::GetText("Nickname must be at least 3 characters long!"));
        return false;
    }
    // The callback owns a copy of the name, since `_playerNickname` may change before the answer
    // comes. The records are updated even if this screen is gone by then; the label, the event and
    // the popup need it alive.
    PlayfabManager::Instance->ChangeNickname(_playerNickname, [self = Engine::Ref(this), name = _playerNickname] {
        Records().PlayerDataPublic->PlayerName = name;
        if (self) {
            self->_NicknameText->SetText(Engine::Text::Escape(name));
            self->OnNicknameChanged.Raise();
            InputTextPrompt::Instance->HidePopup();
        }
    });
    return false;
}

} // namespace Quorvex
