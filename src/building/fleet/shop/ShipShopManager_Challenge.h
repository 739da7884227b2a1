#pragma once

#include "building/fleet/shop/ShipShopManager.h"

namespace Quorvex {

/// The ship shop of a friend challenge. It sells fitted hulls to the temporary challenge player, out of the
/// challenge's budget and without the backend.
class ShipShopManager_Challenge : public ShipShopManager {
public:
    /// Fills the scene `SceneNames::ShipShopChallenge`.
    static void BuildScene();

    void ConfigureList() override;
    void ActivateShip(std::shared_ptr<ShipData> shipData) override;
    void Button_Buy() override;
    void SetupUIShip(std::shared_ptr<ShipData> shipData) override;
    void Button_Back();

private:
    void OnStart() override;
    void ShowEquipment(const UIShip& ship);

    Engine::Ref<Engine::Text> _BallisticStat;
    Engine::Ref<Engine::Text> _EnergyStat;
    Engine::Ref<Engine::Text> _MissileStat;
    Engine::Ref<Engine::Text> _ArmorStat;
    Engine::Ref<Engine::Text> _ShieldsStat;
    Engine::Ref<Engine::Text> _AntiMissileStat;
    Engine::Ref<Engine::Text> _EvasionStat;
};

} // namespace Quorvex
