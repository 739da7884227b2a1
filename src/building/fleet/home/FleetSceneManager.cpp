/*
 * Runs the home screen: it opens what earlier scenes left pending, finds the next opponent, shows
 * both fleets and starts a battle or the editor. PersistentData is the link between scenes, so
 * what the next scene needs is written there before the switch. An attack passes the ship check,
 * then the energy payment, and launches once that has succeeded. The loading screen is closed at
 * the end of OnStart, when the rest has been set up.
 */
#include "building/fleet/home/FleetSceneManager.h"

#include "battle/flow/BattleSceneManager.h"
#include "battle/flow/ShipCheck.h"
#include "battle/modes/BattleRewards.h"
#include "building/fleet/preview/FleetPickUI.h"
#include "building/fleet/preview/ShipInfoUI.h"
#include "building/fleet/preview/StatsUI.h"
#include "core/audio/AudioContoller.h"
#include "core/display/UICamera.h"
#include "core/loading/LoadingScreen.h"
#include "core/loading/SceneLoader.h"
#include "core/localization/Localization.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "data/PrefsManager.h"
#include "data/records/WorldLevelData.h"
#include "engine/ui/Text.h"
#include "online/analytics/FirebaseManager.h"
#include "online/backend/PlayfabManager.h"
#include "progression/arena/ArenaRewardGrant.h"
#include "progression/rewards/LevelUpScreen.h"
#include "progression/rewards/counters/ProgressBar.h"
#include "progression/rewards/daily/DailyLoginRewardPanel.h"
#include "progression/rewards/effects/UIEffectsController.h"
#include "progression/store/energy/EnergyBuyPanel.h"
#include "progression/store/energy/EnergyRewardTutorial.h"
#include "progression/store/review/InAppReviewManager.h"

namespace Quorvex {
namespace {

constexpr int FrameRate = 60;
constexpr float RewardBurstDelay = 0.2f;
PlayerData& Player() {
    return PersistentData::Instance->AllPlayerData->PlayerData;
}

const std::shared_ptr<PlayerDataPublic>& PublicPlayer() {
    return PersistentData::Instance->AllPlayerData->PlayerDataPublic;
}

void ShowFleet(FleetPickUI& preview, StatsUI& stats, const std::shared_ptr<PlayerDataPublic>& owner) {
    // The statistics are taken from the preview's Ships, so they wait for its callback. An owner
    // without a fleet makes at(0) throw.
    preview.AssignData(owner->PlayerFleeets.at(0), owner,
                       Engine::Guarded(stats, [&preview, &stats] { stats.SetData(preview.Ships); }));
}

} // namespace

void FleetSceneManager::OnStart() {
    PersistentData& data = *PersistentData::Instance;
    Engine::Time::SetTargetFrameRate(FrameRate);
    AudioContoller::Instance->PlayBackground();
    AudioContoller::Instance->ResetSFXToDefault();
    for (const auto& price : _AttackButtonEnergyPrices) {
        price->SetText(std::to_string(data.DataHolder.EnergyForOneBattle));
    }
    // The time scale is global, so a value left by an earlier scene would otherwise still apply
    // here.
    Engine::Time::SetScale(1.0f);

    OpenPendingPopups();
    // Must come before ShowFleets, which reads the EnemyData that is chosen here.
    GetBotForNextLevel();
    ShowFleets();
    if (data.OpenDailyLoginPanel) {
        DailyLoginRewardPanel::Instance->Open();
        data.OpenDailyLoginPanel = false;
    }

    _FreeRewardsButton->SetActive(Player().RewardedVideoAvailable || Player().DailyBonusAvailable);
    CloseStats();
    _ProfileNameInfoUI->SetData(Localization::GetText("Name"), PublicPlayer()->PlayerName);
    ShowArenaProgress();
    // The line is put together from a translated pattern and numbers, so it has to be built anew
    // when the language changes.
    Localization::OnLanguageChanged().Add(this, &FleetSceneManager::ShowArenaProgress);
    InAppReviewManager::ShowInAppReview();
    LoadingScreen::Instance->Close();
}

// Each flag is cleared as it is used, so its popup or effect comes once. The checks are
// independent, and several can apply at the same start.
void FleetSceneManager::OpenPendingPopups() {
    if (PrefsManager::GetFinishedTutorial()) {
        EnergyRewardTutorial::Instance->Open();
        PrefsManager::SetFinishedTutorial(false);
    }
    if (PrefsManager::GetLevelUpFlag()) {
        PrefsManager::SetLevelUpFlag(false);
        LevelUpScreen::Instance->Open();
    }
    if (PrefsManager::GetProgressRewardFlag()) {
        ProgressRewardEffect();
        PrefsManager::SetProgressRewardFlag(false);
    }
    if (PrefsManager::GetArenaRewardGranted()) {
        ArenaRewardGrant::Instance->Open(1);
        PrefsManager::SetArenaRewardGranted(false);
    }
}

// The opponent for a level is made once and saved, so coming back to this screen shows the same
// one. At ProgressLevel 7 the key is "World7". After an advance to 8 the saved record no longer
// matches, and a new bot takes its place under the same cache name.
void FleetSceneManager::GetBotForNextLevel() {
    PersistentData& data = *PersistentData::Instance;
    const std::string key = fmt::format("World{}", Player().ProgressLevel);
    data.GetSavedWorldData(PersistentData::WorldCacheName);
    if (data.WorldLevelData && data.WorldLevelData->WorldID == key) {
        data.ActiveWorldLevelData = data.WorldLevelData;
        data.EnemyData = data.WorldLevelData->PlayerDataPublic;
        return;
    }
    data.ActiveWorldLevelData = nullptr;
    GameDataManager::Instance->InitBotForProgressBattle(Player().ProgressLevel);
    // Cleared before the save, so the stored opponent has no country either.
    data.EnemyData->CountryCode.clear();
    data.WorldLevelData = std::make_shared<WorldLevelData>();
    // The record and EnemyData share one object, so a later change through either is seen through
    // both.
    data.WorldLevelData->PlayerDataPublic = data.EnemyData;
    data.WorldLevelData->WorldID = key;
    data.SaveWorldLevelData(PersistentData::WorldCacheName);
}

void FleetSceneManager::ShowFleets() {
    ShowFleet(*_FleetPickUI, *_PlayerStats, PublicPlayer());
    ShowFleet(*_FleetPickEnemyUI, *_EnemyStats, PersistentData::Instance->EnemyData);

    // Takes both previews at once, so it follows after both have been given their data.
    FleetPickUI::FillPlates(*_FleetPickUI, *_FleetPickEnemyUI);
}

void FleetSceneManager::ShowArenaProgress() {
    constexpr int Interval = ProgressBar::BattlesToAnArenaReward;
    _ArenaBattleRewardBattlesText->SetText(
        Localization::Format("{0} / {1} Battles", Player().ProgressLevel % Interval, Interval));
    _ArenaBattleRewardDescriptionText->SetText(Localization::GetText("Get +1 Arena Battle"));
}

void FleetSceneManager::ShowStats(bool shown) {
    _PlayerStats->GetObject().SetActive(shown);
    _EnemyStats->GetObject().SetActive(shown);
    _OpenStatsButton->SetActive(!shown);
    _CloseStatsButton->SetActive(shown);
}

void FleetSceneManager::Button_Attack() {
    // Comes before the payment, so a fleet that fails the check costs no energy.
    if (!CheckOwnShips()) {
        return;
    }
    LoadingScreen::Instance->Show(0.0f, {}, false);
    // The amount is the one shown on the attack button. Both replies are tied to this manager,
    // because they may arrive after the scene has been left.
    PlayfabManager::Instance->SpendEnergy(PersistentData::Instance->DataHolder.EnergyForOneBattle,
                                          Engine::Guarded(this, [this] { LaunchBattle(); }),
                                          Engine::Guarded(this, EnergyBuyPanel::OnEnergyRefused));
}

void FleetSceneManager::LaunchBattle() {
    PersistentData& data = *PersistentData::Instance;
    data.GameModeObject = _FleetModeTemplate;
    FirebaseManager::Instance->LogPlayGameMode("FleetBattle");
    data.BattlePlayerData = PublicPlayer();
    data.EnableSkipButton = false;
    data.EnableEnergyCost = true;
    // Comes last, after the mode, the player's data and the switches for skipping and energy have
    // been set for the battle.
    data.GameModeObject->InstantiateWorld();
}

void FleetSceneManager::Button_Edit() {
    // The editor receives a new record copied from the first fleet, not the pointer to the
    // player's own.
    PersistentData::Instance->FleetEditConfigurationData =
        std::make_shared<FleetConfigurationData>(*PublicPlayer()->PlayerFleeets.at(0));
    SceneLoader::LoadScene(SceneNames::FleetEdit);
}

void FleetSceneManager::ProgressRewardEffect() {
    // The level has already gone up when this runs, so the reward is that of the one before: at
    // ProgressLevel 8 it is worked out for 7.
    const AllRewardsData payout = BattleRewards::ProgressWon(PersistentData::Instance->DataHolder,
                                                             Player().ProgressLevel - 1, PublicPlayer()->Level);
    // Runs after the delay, when this method has long returned, and so holds the payout by value.
    const auto burst = [payout] {
        // Where the energy store opens too.
        const Engine::Transform& middleOfScreen = UICamera::Instance->GetTransform();
        UIEffectsController::Instance->RewardBurstEffect(RewardType::Coin, payout.Coins, middleOfScreen);
        // Some payouts have no crystals, and for those the second burst is left out.
        if (payout.Crystals > 0) {
            UIEffectsController::Instance->RewardBurstEffect(RewardType::Crystal, payout.Crystals, middleOfScreen);
        }
    };
    PersonalUtility::Delay(burst, RewardBurstDelay, *this);
}

} // namespace Quorvex
