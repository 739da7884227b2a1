#pragma once

#include "ships/Ship.h"

namespace Quorvex {

/// A small craft from a fighter bay. It does not decide a battle, and bursts at once when it is destroyed.
class FighterShip : public Ship {
public:
    bool IsFighter() const override { return true; }
    void DestroyShip() override;
};

} // namespace Quorvex
