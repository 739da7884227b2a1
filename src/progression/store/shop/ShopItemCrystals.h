#pragma once

#include "progression/store/shop/PackTile.h"

namespace Quorvex {

/// A pack of crystals, for money.
class ShopItemCrystals : public PackTile {
public:
    static ShopItemCrystals& Build(Engine::Object& object);

private:
    void ShowExtras() override;
};

} // namespace Quorvex
