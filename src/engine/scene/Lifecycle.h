#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Runs game code; an exception is logged as an error and goes no further.
template <class Work>
void RunGuarded(const Work& work) {
    try {
        work();
    } catch (...) {
        Detail::LogException();
    }
}

/// Calls the components' hooks at the right moments and frees what was destroyed. Internal to the scene tree.
class Lifecycle {
public:
    static Lifecycle& Get();

    /// Brings the component's hooks in line with its flags, now or when the outermost `BuildScope` ends.
    void Sync(Component& component);
    void BeginBuild() { ++_buildDepth; }
    void EndBuild();
    /// Runs its last hooks and stops its routines.
    void End(Component& component);
    static void Call(Component& component, void (Component::*hook)());

    void RunStarts();
    void RunPhysicsStep() { Run(Component::PhysicsTick, &Component::OnPhysicsStep); }
    void RunFrame() { Run(Component::FrameTick, &Component::OnFrame); }
    void RunLateFrame() { Run(Component::LateTick, &Component::OnLateFrame); }
    void Unlist(Component& component, Component::Tick tick, int mark);

    void DestroyLater(Object& object, float seconds);
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
    /// Takes over something destroyed, to free it at the end of the frame.
    void Bury(Entity* entity) { _buried.emplace_back(entity); }
    /// At the end of a frame: destroys what is due and frees what has been destroyed.
    void RunDestruction();
    /// At the end of a physics step: destroys the objects that a step has doomed, so that they are gone in the next
    /// step at any frame rate. What the frame dooms waits for its end, and the memory lasts until then either way.
    void RunStepDestruction();

private:
    struct Doomed {
        Ref<Object> Target;
        float Time = 0.0f;
        /// Doomed within a physics step.
        bool ByStep = false;
    };

    void DestroyDoomed(bool stepsOnly);

    void Enable(Component& component);
    void Disable(Component& component);
    void List(Component& component);
    void Run(Component::Tick tick, void (Component::*hook)());

    int _buildDepth = 0;
    std::vector<Ref<Component>> _heldBack;
    std::vector<Ref<Component>> _starting;
    /// A component that leaves a list leaves a null, which the next pass closes.
    std::array<std::vector<Component*>, Component::TickCount> _ticking;
    std::vector<Doomed> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<std::unique_ptr<Entity>> _buried;
};

} // namespace Engine
