#pragma once

#include "ships/drives/FTLDriveComponent.h"

namespace Quorvex {

/// What the flicker and teleportation drives share: they put the ship behind an enemy in an instant.
class BlinkDrive : public FTLDriveComponent {
public:
    void Fields(Base::JsonFields& fields) override;
    Point GetExitPoint() const override;
    Engine::Routine Coroutine_UseTest() override;

protected:
    enum class Showing { Jump, Preview };

    /// Takes the ship, or in a preview its model, to `exit`.
    virtual Engine::Routine Coroutine_Blink(Engine::Transform* body, Point exit, Showing showing) = 0;
    /// Calls `draw` in each frame with a progress that rises from 0 by `speed` a second, until that reaches 1.
    static Engine::Routine Coroutine_Phase(float speed, std::function<void(float progress)> draw);
    void Arrive(Engine::Transform& body, const Point& exit);

private:
    Engine::Routine Coroutine_Jump() override { return Coroutine_Implementation(); }
    Engine::Routine Coroutine_Implementation() override;

    /// The gap behind the enemy, beyond its own length.
    float _DistanceFromTargetMin = 0;
    float _DistanceFromTargetMax = 0;
};

} // namespace Quorvex
