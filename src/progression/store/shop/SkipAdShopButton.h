#pragma once

#include "progression/store/shop/ShopTile.h"

namespace Quorvex {

/// A pack of points that skip videos, for money.
class SkipAdShopButton : public ShopTile {
public:
    static SkipAdShopButton& Build(Engine::Object& object);

    void SetData(const ShopItemData& record);
    /// Shows the same record anew, as the first purchase changes what it pays.
    void Refresh() { SetData(_record); }

private:
    void OnPointerClick() override;

    ShopItemData _record;
    /// What is shown.
    ShopItemData _data;
    Engine::Ref<Engine::Text> _CrystalValue;
    Engine::Ref<Engine::Text> _WorseCrysatlValue;
    Engine::Ref<Engine::Text> _MoneyPrice;
};

} // namespace Quorvex
