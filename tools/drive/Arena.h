#pragma once

#include "engine/scene/Component.h"
#include "ships/Battlefield.h"
#include "ships/Ship.h"

namespace Base {
class Random;
}

namespace Quorvex::Drive {

/// A battle with no screen, for tests and benchmarks: two sides, a sky and a camera. It is over when a side has
/// nothing left but fighters. Whoever opens it steps the frames.
class Arena : public Engine::Component, public Battlefield {
public:
    /// Loads a scene with a new arena, and with the game's managers if the run has none yet. Call it between frames.
    static Arena& Open();

    /// A catalogue hull with these components, by name, each in the first free slot of its kind. Power and mass are
    /// not checked. Throws for an unknown name and when no slot is free.
    static std::shared_ptr<ShipData> Fit(std::string_view hull, const std::vector<std::string>& components = {});
    /// A random hull with a random component in every slot.
    static std::shared_ptr<ShipData> FitAtRandom(Base::Random& random);

    /// Side 0 faces +z and side 1 faces -z. The ship may take a few frames to be assembled.
    Ship& Add(int side, std::shared_ptr<ShipData> build, Vector3 position = {});
    /// Two blocks of random ships that face each other across the middle.
    void AddFleets(int shipsPerSide, Base::Random& random);
    bool IsAssembled() const;
    /// Releases every ship.
    void Begin();
    /// Ships of the side that are neither destroyed nor fighters.
    int Survivors(int side) const;
    void LookAt(Vector3 point, Vector3 from);

    void RemoveShip(Ship& ship) override;
    Engine::Bounds Space() const override { return Engine::Bounds::FromCenter({}, SpaceSize); }
    bool IsFlownByHand(const Ship& ship) const override { return FlownByHand.Get() == &ship; }
    void ShowSpecialActionMessage(const std::string& message) override { Messages.push_back(message); }

    std::array<std::shared_ptr<PlayerDataPublic>, 2> Sides;
    Vector3 SpaceSize{60, 24, 60};
    /// Off, the battle goes on whoever is left.
    bool EndsByItself = true;
    Engine::Ref<Ship> FlownByHand;
    std::vector<std::string> Messages;

private:
    void OnCreate() override;
    /// The replay clock runs from `Begin`.
    void OnPhysicsStep() override;

    bool _begun = false;
};

} // namespace Quorvex::Drive
