/*
 * Shows the outcome of a battle, moves the level bar from the old experience to the new and offers
 * an advert for further coins. `SetData` is the way in: it keeps `_coins`, from which both the
 * offer and the later bonus are worked out, opens the panel and starts the routine that fills the
 * bar. `Open` hides the return button, so `ActivateReturnButton` has to come after it.
 */
#include "battle/results/BattleFinishPanel.h"

#include "base/NumberFormat.h"
#include "battle/flow/BattleSceneManager.h"
#include "battle/hud/CanvasBattleScene.h"
#include "core/audio/AudioContoller.h"
#include "core/localization/Localization.h"
#include "core/ui/widgets/FillBar.h"
#include "data/PersistentData.h"
#include "data/PrefsManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Text.h"
#include "online/analytics/FirebaseManager.h"
#include "online/backend/PlayfabManager.h"
#include "progression/store/adverts/AdManager.h"

namespace Quorvex {
namespace {

constexpr const char* AdvertName = "BattleFinishCoins";
/// Of the level bar's width.
constexpr float FillPerSecond = 0.1f;

const DataHolder& Tables() {
    return PersistentData::Instance->DataHolder;
}

// The table has one row for each level, so with ten rows level 10 is the last and has no further
// row to fill towards.
bool IsTopLevel(int level) {
    return level >= std::ssize(Tables().LevelExperience);
}

/// 0 where the level begins, and 1 where it ends.
float ShareOfLevel(int level, float experience) {
    // With rows of 0, 100 and 300, level 2 runs from 100 to 300, and 150 gives 0.25. Experience
    // past the end gives more than 1, by which the routine knows that a level was gained. Callers
    // rule out the top level first, as it has no row for its end.
    const auto start = static_cast<float>(ClampedRow(Tables().LevelExperience, level - 1).Experience);
    const auto end = static_cast<float>(ClampedRow(Tables().LevelExperience, level).Experience);
    return (experience - start) / (end - start);
}

} // namespace

void BattleFinishPanel::SetData(const PlayerDataPublic& opponent, int experience, int oldExperience, int coins) {
    _coins = coins;
    ShowAdvertOffer();
    _OpponentName->SetText(Engine::Text::Escape(opponent.PlayerName));
    _ExpReward->SetText(std::to_string(experience));
    _CurrencyReward->SetText(std::to_string(coins));
    Open();

    const AllPlayerData& records = *PersistentData::Instance->AllPlayerData;
    // The bar starts from this level, so it must be the one to which `oldExperience` belongs.
    const int level = records.PlayerDataPublic->Level;
    _LevelText->SetText(std::to_string(level));
    // A fill still running from an earlier call would write to the same bar.
    StopAllRoutines();
    StartRoutine(
        Coroutine_LevelFill(level, static_cast<float>(oldExperience), static_cast<float>(oldExperience + experience)));
    _ProgressBoostObject->SetActive(records.PlayerData.ProgressBoost);
}

void BattleFinishPanel::ShowAdvertOffer() {
    const int multiplier = Tables().RewardVideoCoinMultiplyer;
    _3XButton->SetActive(_coins != 0);
    _XRewardValueText->SetText(fmt::format("X{}", multiplier));
    // Names the whole sum, not the extra: 40 coins at a multiplier of 3 show 120, of which
    // `Button_Get3XCoins` adds 80.
    _3XRewardText->SetText(Localization::Format("<color=#FFFFFF>GET  <color=#F8CD53>{0}", _coins * multiplier));
}

void BattleFinishPanel::SetArenaReward(int value) {
    _ArenaScoreObject->SetActive(true);
    _ArenaScoreReward->SetText(std::to_string(value));
}

void BattleFinishPanel::Open() {
    CanvasBattleScene::Instance->Hide();
    _Blocker->SetActive(false);
    GetObject().SetActive(true);
    _ReturnButton->SetActive(false);
    _ProgressBoostText->SetText(Base::FormatGeneral(Tables().ProgressBoost) + "%");
    // Back to normal speed before the bar starts, since it advances by `Engine::Time::Delta`.
    Engine::Time::SetScale(1.0f);
    AudioContoller::Instance->PlaySFX(Engine::Assets::Get().LoadNow<const Engine::AudioClip>(_sound), 1.0f);
}

void BattleFinishPanel::Close() {
    StopAllRoutines();
    GetObject().SetActive(false);
}

Engine::Routine BattleFinishPanel::Coroutine_LevelFill(int startLevel, float oldExperience, float newExperience) {
    if (IsTopLevel(startLevel)) {
        co_return;
    }
    int level = startLevel;
    float shown = ShareOfLevel(level, oldExperience);
    _LevelFill->SetFill(shown);
    // Without a gain the bar still shows where the player stands, but does not move.
    if (oldExperience >= newExperience) {
        co_return;
    }
    while (!IsTopLevel(level)) {
        const float target = ShareOfLevel(level, newExperience);
        // With the rows 0, 100 and 300, going from 50 to 200 at level 1 gives a target of 2: the
        // bar runs from 0.5 to 1, the label turns to 2, and the bar runs again from 0 to 0.5.
        while (shown < std::min(target, 1.0f)) {
            _LevelFill->SetFill(shown);
            shown += Engine::Time::Delta() * FillPerSecond;
            co_await Engine::NextFrame();
        }
        if (target <= 1.0f) {
            break;
        }
        _LevelText->SetText(std::to_string(++level));
        shown = 0.0f;
    }
}

void BattleFinishPanel::Button_Return() {
    StopAllRoutines();
    BattleSceneManager::Instance->ReturnToMainScreen();
}

void BattleFinishPanel::Button_Get3XCoins() {
    FirebaseManager::Instance->LogWatchAd(AdvertName);
    // The coins of the battle itself have been paid already.
    const int bonus = _coins * (Tables().RewardVideoCoinMultiplyer - 1);
    // The bonus is captured by value and `Reward` is static, so neither needs this panel when the
    // advert ends.
    AdManager::Instance->WatchRewardedVideo(
        Reward, [bonus] { PlayfabManager::Instance->AddRewards(AllRewardsData{.Coins = bonus}, false); });
}

void BattleFinishPanel::Reward() {
    PrefsManager::SetProgressRewardFlag(true);
    FirebaseManager::Instance->LogWatchAdFinished(AdvertName);
    if (BattleSceneManager::Instance) {
        BattleSceneManager::Instance->ReturnToMainScreen();
    }
}

} // namespace Quorvex
