/*
 * Takes components through their hooks according to their flags, and frees what was destroyed.
 * `Sync` compares a component's state with what its flags ask for; while a build is open it still
 * disables, but puts off creating and enabling. Enabled components that have not started wait in
 * `_starting` until the next tick pass, which starts them and then walks its own list. Destruction
 * has two stages: what is due gets its last hooks, and what is buried is freed in
 * `RunDestruction`.
 */
#include "engine/scene/Lifecycle.h"

#include "base/Log.h"
#include "base/Prefetch.h"
#include "engine/scene/PerRun.h"

namespace Engine {
namespace {

PerRun<Lifecycle> lifecycle;

} // namespace

Lifecycle& Lifecycle::Get() {
    return *lifecycle;
}

BuildScope::BuildScope() {
    lifecycle->BeginBuild();
}

BuildScope::~BuildScope() {
    lifecycle->EndBuild();
}

void Lifecycle::Call(Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        Base::Log::Error("Unhandled exception in {} ({}): {}", component.GetObject().Path(), typeid(component).name(),
                         error.what());
    }
}

void Lifecycle::Sync(Component& component) {
    const Object& object = component.GetObject();
    // Each hook may change the flags, so they are read again after it.
    const auto wanted = [&] { return object.IsActive() && component._enabled && !component._dying; };
    if (component._live && !wanted()) {
        Disable(component);
    }
    if (!object.IsActive() || component._dying) {
        component.StopAllRoutines();
        return;
    }
    if (_buildDepth > 0) {
        _heldBack.emplace_back(component);
        return;
    }
    // The flag is set before the hook, so a nested `Sync` cannot create twice. A disabled
    // component on an active object is created too.
    if (!std::exchange(component._created, true)) {
        Call(component, &Component::OnCreate);
    }
    // `OnCreate` may have disabled or destroyed it, or a nested `Sync` may already have enabled
    // it.
    if (!component._live && wanted()) {
        Enable(component);
    }
}

void Lifecycle::EndBuild() {
    if (--_buildDepth > 0) {
        return;
    }
    // The list is taken out first, since these hooks may open builds of their own that hold back
    // more.
    for (const Ref<Component>& held : std::exchange(_heldBack, {})) {
        if (held) {
            Sync(*held);
        }
    }
}

void Lifecycle::Enable(Component& component) {
    component._live = true;
    if (component._started) {
        List(component);
    } else {
        _starting.emplace_back(component);
    }
    Call(component, &Component::OnEnable);
}

void Lifecycle::Disable(Component& component) {
    component._live = false;
    for (const auto tick : {Component::PhysicsTick, Component::FrameTick, Component::LateTick}) {
        Unlist(component, tick, Component::Unlisted);
    }
    Call(component, &Component::OnDisable);
}

void Lifecycle::End(Component& component) {
    component._dying = true;
    Sync(component);
    if (std::exchange(component._created, false)) {
        Call(component, &Component::OnDestroy);
    }
}

void Lifecycle::List(Component& component) {
    for (std::size_t tick = 0; tick < _ticking.size(); ++tick) {
        if (component._tickIndex[tick] == Component::Unlisted) {
            component._tickIndex[tick] = static_cast<int>(_ticking[tick].size());
            _ticking[tick].push_back(&component);
        }
    }
}

void Lifecycle::Unlist(Component& component, Component::Tick tick, int mark) {
    if (int& index = component._tickIndex[tick]; index >= 0) {
        // A null keeps the others in their places, which their indexes and a running pass rely on.
        _ticking[tick][static_cast<std::size_t>(index)] = nullptr;
        index = mark;
    }
}

void Lifecycle::RunStarts() {
    // The list grows while it is walked: what a start hook creates starts in the same pass.
    for (std::size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i].Get();
        // One that is enabled, disabled and enabled again before its start is queued twice but
        // starts once. `_live` is tested first, so one that is disabled now stays unstarted and
        // `Enable` queues it again.
        if (component != nullptr && component->_live && !std::exchange(component->_started, true)) {
            List(*component);
            Call(*component, &Component::OnStart);
        }
    }
    _starting.clear();
}

void Lifecycle::Run(Component::Tick tick, void (Component::*hook)()) {
    RunStarts();
    std::vector<Component*>& list = _ticking[tick];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Base::PrefetchAhead(list, i, sizeof(Component), std::identity());
        if (Component* component = list[i]) {
            // A, null, B closes up to A, B, and B's index goes from 2 to 1; with the old index
            // `Unlist` would clear the wrong place.
            component->_tickIndex[tick] = static_cast<int>(kept);
            list[kept++] = component;
        }
    }
    list.resize(kept);

    // Hooks may append to the list, but only the first `kept` places are walked, so a component
    // listed during the pass is first called in the next one.
    for (std::size_t i = 0; i < kept; ++i) {
        if (Component* component = list[i]) {
            Call(*component, hook);
        }
    }
}

void Lifecycle::DestroyLater(Object& object, float seconds) {
    _doomedObjects.push_back({object, Time::Now() + seconds, Time::InStep()});
}

void Lifecycle::RunDestruction() {
    DestroyDoomed(false);
    while (!_buried.empty()) {
        const std::unique_ptr<Entity> last = std::move(_buried.back());
        _buried.pop_back();
    }
}

void Lifecycle::RunStepDestruction() {
    DestroyDoomed(true);
}

void Lifecycle::DestroyDoomed(bool stepsOnly) {
    // The hooks may doom more, which then goes in the same pass.
    for (std::size_t i = 0; !stepsOnly && i < _doomedComponents.size(); ++i) {
        if (Component* component = _doomedComponents[i].Get()) {
            component->DestroyComponentNow();
        }
    }
    if (!stepsOnly) {
        _doomedComponents.clear();
    }
    // What a step dooms for later is due by step time, or a frame that runs ahead of the steps would take it early.
    const auto isDue = [stepsOnly](const Doomed& doomed) {
        return doomed.ByStep ? doomed.Time <= Time::StepNow() : !stepsOnly && doomed.Time <= Time::Now();
    };
    for (std::size_t i = 0; i < _doomedObjects.size(); ++i) {
        // Taken as a copy, because hooks in `DestroyNow` may doom more and so move the array.
        if (const Doomed doomed = _doomedObjects[i]; doomed.Target && isDue(doomed)) {
            doomed.Target->DestroyNow();
        }
    }
    // Entries go by their target, so one whose object was destroyed in some other way is dropped
    // before its time.
    std::erase_if(_doomedObjects, [](const Doomed& doomed) { return !doomed.Target; });
}

} // namespace Engine
