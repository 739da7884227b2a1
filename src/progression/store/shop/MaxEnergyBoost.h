#pragma once

#include "progression/store/shop/ShopTile.h"

namespace Quorvex {

/// A lasting rise of the maximum energy, for money.
class MaxEnergyBoost : public ShopTile {
public:
    static MaxEnergyBoost& Build(Engine::Object& object);

    void SetData(const MaxEnergyBoostItemData& record);

private:
    void OnPointerClick() override;

    MaxEnergyBoostItemData _data;
    Engine::Ref<Engine::Text> _EnergyValue;
    Engine::Ref<Engine::Text> _WorseEnergyValue;
    Engine::Ref<Engine::Text> _MoneyPrice;
};

} // namespace Quorvex
