#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

struct ParticleEffect;

/// A pooled effect, which restarts whenever it is taken and hides itself after a time.
class VFXObject : public Engine::Component {
public:
    explicit VFXObject(float deactivateAfter) : _DeactivateAfter(deactivateAfter) {}

    /// The run's one template of this effect, by which `VFXManager` knows its pool. Null for an empty effect.
    static VFXObject* TemplateOf(const ParticleEffect& effect);

    /// Hides it for one frame, which restarts it at wherever it is put meanwhile.
    virtual void Init();
    /// Hides it, back under its first parent.
    void Deactivate();

private:
    static Engine::Routine Coroutine_Restart(Engine::Ref<VFXObject> effect);
    Engine::Routine Coroutine_Deactivate();

    float _DeactivateAfter;
    Engine::Ref<Engine::Object> _originalParent;
};

} // namespace Quorvex
