/*
 * Shrinks the body, moves it to the exit at once and grows it back, with a flash at each end.
 * `Coroutine_Blink` works alike on the ship and on the preview's model, whose flashes are silent.
 */
#include "ships/drives/FlickerDriveComponent.h"

#include "core/audio/AudioEffect.h"
#include "engine/effects/ParticleSystem.h"

namespace Quorvex {

void FlickerDriveComponent::Fields(Base::JsonFields& fields) {
    BlinkDrive::Fields(fields);
    JSON_MEMBERS(fields, _TeleportEffect, _FlashSound, _ScaleSpeed);
    RequirePositive(fields, "_ScaleSpeed", _ScaleSpeed);
}

Engine::Routine FlickerDriveComponent::Coroutine_Blink(Engine::Transform* body, Point exit, Showing showing) {
    const Vector3 scale = body->LocalScale();
    // The body shrinks to `VanishedScale` itself, not to that share of its size: from a scale of
    // 1, half way gives 0.55.
    const auto shrink = [=](float share) { body->SetLocalScale(Engine::Lerp(scale, Vector3(VanishedScale), share)); };
    const auto grow = [=](float share) { shrink(1 - share); };

    co_await Coroutine_Phase(_ScaleSpeed, shrink);
    Flash(body->Position(), showing);
    Arrive(*body, exit);
    Flash(body->Position(), showing);
    co_await Coroutine_Phase(_ScaleSpeed, grow);
    // `Coroutine_Phase` ends before its progress is drawn at 1, so the exact size is put back
    // here.
    body->SetLocalScale(scale);
}

void FlickerDriveComponent::Flash(Vector3 position, Showing showing) const {
    constexpr float ShipLengths = 1.5f;
    Engine::Object& flash = _TeleportEffect.Spawn(position, {}, ShipLengths * ShipBounds().z).GetObject();
    if (showing == Showing::Jump) {
        flash.Add<AudioEffect>(_FlashSound).Play();
    }
}

} // namespace Quorvex
