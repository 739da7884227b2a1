#pragma once

#include "ships/drives/BlinkDrive.h"
#include "ships/effects/ParticleEffect.h"

namespace Quorvex {

/// The ship shrinks to a spark, and grows out of another behind an enemy.
class FlickerDriveComponent : public BlinkDrive {
public:
    void Fields(Base::JsonFields& fields) override;

private:
    Engine::Routine Coroutine_Blink(Engine::Transform* body, Point exit, Showing showing) override;
    void Flash(Vector3 position, Showing showing) const;

    /// The flash, and the sound that is part of it.
    ParticleEffect _TeleportEffect;
    SoundReference _FlashSound;
    float _ScaleSpeed = 0;
};

} // namespace Quorvex
