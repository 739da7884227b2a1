#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace Engine {

/// A behaviour or a piece of data attached to an `Object`, which owns it. Override the hooks that you need; they
/// come in this order:
///
///   OnCreate     once, when its object is first active (after the whole scene or template has been built)
///   OnEnable     whenever it becomes enabled on an active object; `Scenes::OnLoaded` follows a scene's last one
///   OnStart      once, before its first physics step or frame
///   OnPhysicsStep, OnFrame, (routines), OnLateFrame     while it is live
///   OnDisable    whenever it stops being live, also before it is destroyed
///   OnDestroy    once, if OnCreate ran
///
/// `Object::Copy` copy-constructs components. One that holds a container of move-only values must therefore delete its
/// copy constructor.
class Component : public Entity {
public:
    Component() = default;
    Component(const Component& original) : Entity(original), _clone(original._clone), _enabled(original._enabled) {}

    /// Not yet usable in a constructor.
    Object& GetObject() const { return *_object; }
    Transform& GetTransform() const { return _object->GetTransform(); }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsLive() const { return _live; }

    /// Runs the routine up to its first wait. It ends when its object is deactivated or this is destroyed, but not
    /// when this is only disabled. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Removes this component alone, at the end of the frame or at once. `GetObject().Destroy()` takes the object.
    void DestroyComponent();
    void DestroyComponentNow();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Its object, or an ancestor, was given another parent or place among its siblings. Only while live.
    virtual void OnParentChanged() {}
    /// Its object gained or lost a child, or their order changed. Only while live.
    virtual void OnChildrenChanged() {}

private:
    // Each of these takes the component off its list when it is not overridden, so unused hooks cost nothing.
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnLateFrame();

    friend class Object;
    friend class Lifecycle;

    enum Tick { PhysicsTick, FrameTick, LateTick, TickCount };
    static constexpr int Unlisted = -1;
    static constexpr int Unwanted = -2;

    Object* _object = nullptr;
    Component* (*_clone)(const Component&) = nullptr;
    std::vector<RoutineHandle, BlockAllocator<RoutineHandle>> _routines;
    std::array<int, TickCount> _tickIndex{Unlisted, Unlisted, Unlisted};
    bool _enabled = true;
    bool _live = false;
    bool _created = false;
    bool _started = false;
    bool _dying = false;
};

} // namespace Engine
