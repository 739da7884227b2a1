#pragma once

#include "progression/store/shop/ShopTile.h"

namespace Quorvex {

/// A pack that is sold for money and shows what buying it now would pay, which the first purchase changes.
class PackTile : public ShopTile {
public:
    void SetData(const ShopItemData& record);
    /// Shows the same record anew, as the first purchase changes what it pays.
    void Refresh() { SetData(_record); }

protected:
    /// What a tile shows beyond the amounts and the price, once `_data` is set.
    virtual void ShowExtras() {}

    ShopItemData _record;
    /// What is shown.
    ShopItemData _data;
    Engine::Ref<Engine::Text> _CrystalValue;
    Engine::Ref<Engine::Text> _WorseCrysatlValue;
    Engine::Ref<Engine::Text> _MoneyPrice;

private:
    void OnPointerClick() override;
};

} // namespace Quorvex
