#pragma once

#include "engine/effects/EffectShape.h"
#include "engine/math/Color.h"
#include "engine/render/Listed.h"

namespace Engine {

class EffectBatch;
class Texture;

/// Anything made of soft, see-through quads: particles, trails, lines and sprites. A camera draws them all together,
/// after the meshes; solid meshes hide them.
class Effect : public Listed<Effect> {
public:
    /// Adds its quads for one camera.
    virtual void Draw(EffectBatch& batch) const = 0;
    /// Null for the built-in shapes. Each further texture in view costs a draw.
    virtual const Texture* OwnTexture() const { return nullptr; }

    /// Higher is drawn later.
    int SortingOrder = 0;

protected:
    /// Called in each frame's effects phase, when everything has been moved, if `Advances`.
    virtual void Advance(float /*seconds*/) {}
    /// True for a kind that overrides `Advance`. The others are passed over without being looked at.
    virtual bool Advances() const { return false; }
    /// Said in `Advance`: it need not advance again until `WakeUp`.
    void Rest();
    void WakeUp();
    void OnEnable() override;
    void OnDisable() override;

private:
    struct System;

    void LeaveAdvancing();

    static PerRun<System> _system;
    /// In the system's list of those that advance, while it is on it.
    std::optional<std::size_t> _advancingPlace;
};

/// How an effect's quads are filled.
struct EffectPaint {
    EffectShape Shape = EffectShape::Glow;
    /// Adds light; otherwise it covers what is behind it.
    bool Additive = true;
    /// How white the densest part of the shape burns, from 0 to about 1.
    float Heat = 0;
};

} // namespace Engine
