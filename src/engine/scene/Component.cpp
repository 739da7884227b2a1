/*
 * Turns a component on and off, runs its routines and destroys it alone. `Lifecycle` decides which
 * hooks a change calls for. Each routine becomes a fiber that the `Scheduler` keeps alive, while
 * the component holds a handle to stop it by.
 */
#include "engine/scene/Component.h"

#include "base/Log.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/Lifecycle.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled && _object != nullptr) {
        Lifecycle::Get().Sync(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    RoutineHandle handle;
    if (!_object->IsActive() || _dying) {
        Base::Log::Debug("No routine is started on the inactive object {}", _object->Name());
        return handle;
    }

    const auto fiber = Detail::Fiber::Make();
    routine._handle.promise().Owner = fiber.get();
    fiber->Root = fiber->Leaf = std::exchange(routine._handle, nullptr);
    Scheduler::Get().Keep(fiber);

    handle._fiber = fiber;
    // Ended routines are swept out only when the list is full: at capacity 4 with three ended, one
    // handle stays and the list need not grow.
    if (_routines.size() == _routines.capacity()) {
        std::erase_if(_routines, [](const RoutineHandle& started) { return !started.IsRunning(); });
    }
    // Listed before it first runs, so that `StopAllRoutines` reaches it even from its own first
    // stretch.
    _routines.push_back(handle);
    fiber->Resume();
    return handle;
}

void Component::StopAllRoutines() {
    while (!_routines.empty()) {
        RoutineHandle last = std::move(_routines.back());
        _routines.pop_back();
        last.Stop();
    }
}

void Component::DestroyComponent() {
    Lifecycle::Get().DestroyLater(*this);
}

void Component::DestroyComponentNow() {
    if (_dying || _object->_dying) {
        return;
    }
    // The last hooks run while handles still resolve and the object still lists the component.
    Lifecycle::Get().End(*this);
    Retire();
    std::erase(_object->_components, this);
    Lifecycle::Get().Bury(this);
}

void Component::OnPhysicsStep() {
    // Reached when the hook is not overridden. `Unwanted` outlasts disabling, so `List` does not
    // add the component to this tick again.
    Lifecycle::Get().Unlist(*this, PhysicsTick, Unwanted);
}

void Component::OnFrame() {
    Lifecycle::Get().Unlist(*this, FrameTick, Unwanted);
}

void Component::OnLateFrame() {
    Lifecycle::Get().Unlist(*this, LateTick, Unwanted);
}

} // namespace Engine
