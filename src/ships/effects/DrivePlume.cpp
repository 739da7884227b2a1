/*
 * Draws an engine's flame as two tinted sprites on a new child of the mount, a long flame and a
 * round glow.
 */
#include "ships/effects/DrivePlume.h"

#include "engine/effects/SpriteRenderer.h"

namespace Quorvex {

void DrivePlume::AddTo(Engine::Object& mount) const {
    constexpr float FlameWidth = 1.5f;
    constexpr float GlowSetback = 0.3f;
    Engine::Object& plume = mount.AddChild("Plume");

    auto& flame = plume.Add<Engine::SpriteRenderer>();
    flame.Paint = {.Shape = Engine::EffectShape::Flame, .Heat = 0.7f};
    flame.Facing = Engine::Facing::Along;
    flame.Tint = Color;
    flame.Size = {FlameWidth, Length};
    // The offset is the sprite's middle, so half the length puts its front at the nozzle: a
    // `Length` of 4 reaches from 0 to -4.
    flame.Offset = {0, 0, -Length / 2};

    auto& glow = plume.Add<Engine::SpriteRenderer>();
    glow.Paint = {.Shape = Engine::EffectShape::Glow, .Heat = 0.6f};
    glow.Tint = Color;
    glow.Size = Vector2(Glow);
    glow.Offset = {0, 0, -GlowSetback};
}

} // namespace Quorvex
