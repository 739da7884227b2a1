#pragma once

#include "progression/store/shop/PackTile.h"

namespace Quorvex {

/// A pack of points that skip videos, for money.
class SkipAdShopButton : public PackTile {
public:
    static SkipAdShopButton& Build(Engine::Object& object);
};

} // namespace Quorvex
