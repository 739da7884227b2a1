/*
 * Sells energy for crystals or gives it for a watched video, and refreshes the amounts and prices
 * while the panel is open. Both ways ask PlayfabManager and come together in Deliver, which plays
 * the effect and closes the panel. The callbacks are static or capture plain values, so they do
 * not depend on a panel that may have gone with its scene.
 */
#include "progression/store/energy/EnergyBuyPanel.h"

#include "core/loading/LoadingScreen.h"
#include "engine/scene/PerRun.h"
#include "engine/ui/Text.h"
#include "online/analytics/FirebaseManager.h"
#include "online/backend/PlayfabManager.h"
#include "progression/rewards/effects/UIEffectsController.h"
#include "progression/store/StoreSupport.h"
#include "progression/store/adverts/AdManager.h"

namespace Quorvex {
namespace {

using namespace Customer;

constexpr const char* OverlayID = "Energy_BuyPanelReward";
constexpr const char* AdvertName = "EnergyForBattles";
constexpr int BattlesForAVideo = 2;

/// The backend's overlay comes only once the call has its turn, so it lets a second tap through until then.
Engine::PerRun<bool> buying;

bool HasPromotion() {
    return Records().RewardedVideoPromoCount > 0;
}

// If a battle costs 5 energy, a video gives 2 * 5 = 10; during a promotion it gives the player's
// full maximum instead.
int EnergyForAVideo() {
    return HasPromotion() ? Player().MaxEnergy : BattlesForAVideo * Tables().EnergyForOneBattle;
}

void ShowAmount(Engine::Text& text, int energy) {
    text.SetText(fmt::format("x{}", energy));
}

} // namespace

void EnergyBuyPanel::OnStart() {
    PersistentData::Instance->OnEnergySecondElapsed.Add(this, &EnergyBuyPanel::UpdateEnergyPrices);
}

void EnergyBuyPanel::Open() {
    UpdateEnergyPrices();
    // Just one of the two offers is shown: the video while the player has some left today, or else
    // one battle for crystals.
    const bool hasVideos = Player().EnergyRewardedVideoCount > 0;
    _BuyOneEnergyObj->SetActive(!hasVideos);
    _WatchAdOneEnergyObj->SetActive(hasVideos);
    GetObject().SetActive(true);
}

void EnergyBuyPanel::OnEnergyRefused() {
    LoadingScreen::Instance->Close();
    Instance->Open();
}

void EnergyBuyPanel::Close() {
    PersistentData::Instance->OnEnergySecondElapsed.Remove(this);
    GetObject().SetActive(false);
}

void EnergyBuyPanel::UpdateEnergyPrices() {
    _fullEnergyCount = Player().MaxEnergy - Player().Energy;
    // Rounded down in the player's favour: 25 missing energy at a factor of 0.5 makes 12.5 and
    // costs 12 crystals.
    _fullEnergyCrystalPrice =
        static_cast<int>(std::floor(Tables().EnergyToCrystalPriceFactor * static_cast<float>(_fullEnergyCount)));

    ShowAmount(*_FullEnergyCount, _fullEnergyCount);
    _FullEnergyCrystalPrice->SetText(std::to_string(_fullEnergyCrystalPrice));
    ShowAmount(*_OneBattleEnergyCount, Tables().EnergyForOneBattle);
    _OneBattleEnergyCrystalPrice->SetText(std::to_string(Tables().OneBattleEnergyCrystalPrice));
    _VideoRewardPromo->SetActive(HasPromotion());
    ShowAmount(*_OneBattleEnergyRewardedAdCount, EnergyForAVideo());
    _RewardedVideoRemainingEnergy->SetText(
        Localization::Format("{0}: {1}", Localization::GetText("REMAINING TODAY"), Player().EnergyRewardedVideoCount));
}

void EnergyBuyPanel::Button_RefillEnergy() {
    Buy("RefillEnergy", _fullEnergyCrystalPrice, _fullEnergyCount);
}

void EnergyBuyPanel::Button_BuyOneBattleEnergy() {
    Buy("RefillEnergyOneBattle", Tables().OneBattleEnergyCrystalPrice, Tables().EnergyForOneBattle);
}

Engine::Task<> EnergyBuyPanel::Buy(const char* product, int price, int energy) {
    // Sets the flag and reads its old value together, so a second tap finds it true and leaves. It
    // is cleared after the awaited call, whether that was paid or refused.
    if (std::exchange(*buying, true)) {
        co_return;
    }
    const auto onPaid = [product, price, energy] {
        Deliver(energy);
        FirebaseManager::Instance->LogBuyCrystalProduct(product, price);
    };
    const auto onRefused = [] { Tell("Low Currency", "Not enough crystals to by extra energy!"); };
    co_await PlayfabManager::Instance->RefillEnergy(price, energy, onPaid, onRefused);
    *buying = false;
}

void EnergyBuyPanel::Button_WatchAdEnergy() {
    FirebaseManager::Instance->LogWatchAd(AdvertName);
    AdManager::Instance->WatchRewardedVideo(Reward);
}

void EnergyBuyPanel::Reward() {
    PlayfabManager::Instance->ActivateServerLoadingFullScreen(OverlayID);
    FirebaseManager::Instance->LogWatchAdFinished(AdvertName);
    // Worked out once, so the amount requested from the backend and the amount shown by the effect
    // are the same even if the promotion changes in between.
    const int energy = EnergyForAVideo();
    const auto onGranted = [energy] {
        Deliver(energy);
        PlayfabManager::Instance->DeactivateServerLoadingFullScreen(OverlayID);
        // A promotion is used up only after the energy has been granted; a refused video leaves
        // the count as it was.
        if (HasPromotion()) {
            PlayfabManager::Instance->SetRewrdedVideoPromoCount(Records().RewardedVideoPromoCount - 1);
        }
    };
    const auto onRefused = [] {
        // The refusal must release the overlay as well, or it would stay over the game.
        PlayfabManager::Instance->DeactivateServerLoadingFullScreen(OverlayID);
        Tell("No more videos today", "Wait until tomorrow to refill rewarded videos");
    };
    PlayfabManager::Instance->WatchEnergyRewardedVideo(energy, Tables().RewardedAdEnergyTotalCount, onGranted,
                                                       onRefused);
}

void EnergyBuyPanel::Deliver(int energy) {
    if (Instance) {
        // The effect starts from the panel's transform, so it comes before Close. Without a panel
        // there is nothing to animate, and the balance does not depend on this step.
        UIEffectsController::Instance->RewardBurstEffect(RewardType::Energy, energy, Instance->GetTransform());
        Instance->Close();
    }
}

} // namespace Quorvex
