#pragma once

#include "engine/math/Geometry.h"
#include "ships/ShipRoster.h"

#include <optional>
#include <string>

namespace Quorvex {

/// All that ships know of the battle they are in. The battle's controller derives from it and calls `MakeCurrent` when
/// it is created. Ships in the editor and in previews have none.
class Battlefield {
public:
    /// Null outside a battle.
    static Battlefield* Current();
    /// There is a battle, and it is over.
    static bool HasEnded();
    /// Adds the managers that weapons need to the scene that is being built.
    static void AddManagers();

    virtual ~Battlefield() = default;

    /// A ship has been destroyed. Its entry in `AllShips` is marked already.
    virtual void RemoveShip(Ship& ship) = 0;
    /// The box that ships turn back into.
    virtual Engine::Bounds Space() const = 0;
    virtual bool IsFlownByHand(const Ship& /*ship*/) const { return false; }
    /// Takes a text that is translated already.
    virtual void ShowSpecialActionMessage(const std::string& /*message*/) {}
    /// Where the battle is watched from; by default the main camera's place.
    virtual std::optional<Engine::Vector3> CameraPosition() const;

    ShipRoster AllShips;
    bool IsGameOver = false;

protected:
    /// Makes this the current battle for as long as `owner` lives: the component that this is a part of.
    void MakeCurrent(const Engine::Entity& owner);
};

} // namespace Quorvex
