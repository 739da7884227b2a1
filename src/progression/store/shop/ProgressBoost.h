#pragma once

#include "progression/store/shop/ShopTile.h"

namespace Quorvex {

/// A lasting rise of all rewards, for money.
class ProgressBoost : public ShopTile {
public:
    static ProgressBoost& Build(Engine::Object& object);

    void SetData(const ProgressBoostShopItemData& record);

private:
    void OnPointerClick() override;

    ProgressBoostShopItemData _data;
    Engine::Ref<Engine::Text> _PercentageTextMain;
    Engine::Ref<Engine::Text> _PercentageTextSecondary;
    Engine::Ref<Engine::Text> _MoneyPrice;
};

} // namespace Quorvex
