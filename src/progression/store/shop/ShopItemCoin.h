#pragma once

#include "progression/store/shop/ShopTile.h"

namespace Quorvex {

/// A pack of coins, for crystals. The backend sells it; the store has no part in that.
class ShopItemCoin : public ShopTile {
public:
    static ShopItemCoin& Build(Engine::Object& object);

    void SetData(const ShopItemData& record);

private:
    void OnPointerClick() override;

    ShopItemData _data;
    Engine::Ref<Engine::Text> _CoinValue;
    Engine::Ref<Engine::Text> _WorseCoinValue;
    Engine::Ref<Engine::Text> _Price;
};

} // namespace Quorvex
