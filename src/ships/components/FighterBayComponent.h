#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/scene/Template.h"
#include "ships/components/ShipComponent.h"

namespace Quorvex {

struct ShipDataHolder;

/// Launches its fighters once, when the fight begins.
class FighterBayComponent : public ShipComponent {
public:
    void Fields(Base::JsonFields& fields) override;
    void AssignShip(Ship& ship) override;
    void Use() override;

    /// The catalogue id of each fighter's weapon.
    int WeaponToEquip = 0;
    /// The fighters' hull: the catalogue's, unless another is set before it is mounted.
    const ShipDataHolder* TinyShipData = nullptr;
    int ShipCount = 0;
    Engine::AssetReference<Engine::Template<Ship>> ShipTemplate = "FighterShip";

private:
    /// One physics step after `Use`.
    Engine::Routine Coroutine_Launch();
    void LaunchFighter();

    bool _used = false;
};

} // namespace Quorvex
