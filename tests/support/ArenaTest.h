#pragma once

#include "tests/support/GameTest.h"
#include "tools/drive/Arena.h"

namespace Quorvex {

/// A test in which ships meet with no battle screen.
///
///     Ship& ship = Add(0, "Kestrel", {"Autocannon", "Armor Plating"});
///     Add(1, "Dart", {}, {0, 0, 10});
///     Arena().Begin();
///     Game().Wait(5);
class ArenaTest : public GameTest {
protected:
    void SetUp() override {
        StartEmpty();
        OpenArena();
    }

    /// Replaces the arena and all that is in it.
    void OpenArena() {
        _arena = Drive::Arena::Open();
        Game().Step(2);
    }

    Drive::Arena& Arena() { return *_arena; }

    /// Returns once the ship is assembled and has started.
    Ship& Add(int side, std::string_view hull, const std::vector<std::string>& components = {}, Vector3 position = {}) {
        Ship& ship = Arena().Add(side, Drive::Arena::Fit(hull, components), position);
        WaitForShips();
        return ship;
    }

    void WaitForShips() {
        Game().WaitUntil([this] { return Arena().IsAssembled(); }, "the ships to be assembled");
        Game().Step();
    }

    static void Hit(Ship& ship, Stats kind, float amount) {
        const DamageData damage{.Type = kind, .BulletDamage = amount};
        ship.TakeDamage({&damage, 1}, ship.GetTransform().TransformPoint({1, 0, 1}), nullptr);
    }

private:
    Engine::Ref<Drive::Arena> _arena;
};

} // namespace Quorvex
