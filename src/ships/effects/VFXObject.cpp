/*
 * Runs a pooled effect from one use to the next. `Init` starts `Coroutine_Restart`, which hides
 * the object, shows it a frame later and starts the timer that hides it again under its first
 * parent.
 */
#include "ships/effects/VFXObject.h"

#include "engine/effects/ParticleSystem.h"
#include "ships/effects/ParticleEffect.h"
#include "ships/effects/VFXManager.h"

namespace Quorvex {
namespace {

Engine::PerRun<std::map<std::string, Engine::Ref<VFXObject>>> templates;

} // namespace

VFXObject* VFXObject::TemplateOf(const ParticleEffect& effect) {
    if (!effect) {
        return nullptr;
    }
    Engine::Ref<VFXObject>& known = (*templates)[effect.Name];
    if (!known) {
        Engine::Object& object = Engine::Object::CreateDormant(effect.Name);
        object.Add<Engine::ParticleSystem>(effect.Recipe);
        known = object.Add<VFXObject>(effect.Seconds());
    }
    return known.Get();
}

void VFXObject::Init() {
    // Only the first use records the parent, since later the object may still be where a caller
    // put it.
    if (!_originalParent.WasSet()) {
        _originalParent = GetObject().Parent();
    }
    // The manager runs this, because the routine begins by switching this object off.
    VFXManager::Instance->StartRoutine(Coroutine_Restart(this));
}

void VFXObject::Deactivate() {
    if (GetObject().Parent() != _originalParent.Get()) {
        GetObject().SetParent(_originalParent.Get());
    }
    GetObject().SetActive(false);
}

Engine::Routine VFXObject::Coroutine_Restart(Engine::Ref<VFXObject> effect) {
    effect->GetObject().SetActive(false);
    co_await Engine::NextFrame();
    // The effect may have been destroyed during that frame, together with whatever it was put
    // under.
    if (!effect) {
        co_return;
    }
    Engine::Object& object = effect->GetObject();
    object.SetActive(true);
    // Still inactive after being switched on means that a parent is off, so it returns to its
    // first one.
    if (!object.IsActive()) {
        object.SetParent(effect->_originalParent.Get());
    }
    effect->StartRoutine(effect->Coroutine_Deactivate());
}

Engine::Routine VFXObject::Coroutine_Deactivate() {
    co_await Engine::Seconds(_DeactivateAfter);
    Deactivate();
}

} // namespace Quorvex
