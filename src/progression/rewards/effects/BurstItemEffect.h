#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class ParticleSystem;
} // namespace Engine

namespace Quorvex {

struct FlyEffectRecipe;

/// One coin, crystal or bolt of a fly effect.
class BurstItemEffect : public Engine::Component {
public:
    static BurstItemEffect& Build(Engine::Object& object, const FlyEffectRecipe& recipe);

    /// It has arrived: only a flash is left of it.
    void Dissapear();

    Engine::Ref<Engine::ParticleSystem> Flash;
    /// In seconds.
    float DestroyAfter = 0.0f;

private:
    Engine::Ref<Engine::Image> _SpriteRenderer;
};

} // namespace Quorvex
