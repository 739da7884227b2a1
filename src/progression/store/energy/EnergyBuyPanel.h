#pragma once

#include "core/framework/SceneSingleton.h"
#include "core/loading/IScreen.h"
#include "engine/routines/Task.h"

namespace Engine {
class Text;
}

namespace Quorvex {

/// The energy store: a full refill for crystals, and beside it a video or, once the day's videos are used up, one
/// battle's worth for crystals. The backend changes the balances; this only asks.
class EnergyBuyPanel : public SceneSingleton<EnergyBuyPanel>, public IScreen {
public:
    /// Inactive, under a canvas. `PlayerHud` has one.
    static EnergyBuyPanel& Build(Engine::Object& canvas);

    void Open() override;
    void Close() override;
    void UpdateEnergyPrices();
    /// For a battle whose energy the backend refused: closes the loading screen and opens the scene's panel.
    static void OnEnergyRefused();

    void Button_Close() { Close(); }
    void Button_RefillEnergy();
    void Button_BuyOneBattleEnergy();
    void Button_WatchAdEnergy();
    /// Pays for a watched video, even when the scene has been left.
    static void Reward();

private:
    void OnStart() override;
    /// Does nothing while another purchase is under way.
    static Engine::Task<> Buy(const char* product, int price, int energy);
    /// Sends the energy flying to the bar and closes the panel, if there still is one.
    static void Deliver(int energy);

    Engine::Ref<Engine::Text> _FullEnergyCount;
    Engine::Ref<Engine::Text> _FullEnergyCrystalPrice;
    Engine::Ref<Engine::Text> _OneBattleEnergyCount;
    Engine::Ref<Engine::Text> _OneBattleEnergyCrystalPrice;
    Engine::Ref<Engine::Text> _OneBattleEnergyRewardedAdCount;
    Engine::Ref<Engine::Text> _RewardedVideoRemainingEnergy;
    Engine::Ref<Engine::Object> _BuyOneEnergyObj;
    Engine::Ref<Engine::Object> _WatchAdOneEnergyObj;
    Engine::Ref<Engine::Object> _VideoRewardPromo;
    // As last shown, which is what the player pays.
    int _fullEnergyCount = 0;
    int _fullEnergyCrystalPrice = 0;
};

} // namespace Quorvex
