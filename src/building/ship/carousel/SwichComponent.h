#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

/// An item in the world that moves between the anchors of the scene's `Swicher`.
class SwichComponent : public Engine::Component {
public:
    virtual void SetCenterPosition();
    virtual Engine::Routine Coroutine_PrevCenter();
    virtual Engine::Routine Coroutine_CenterNext();
    virtual Engine::Routine Coroutine_CenterPrev();
    virtual Engine::Routine Coroutine_NextCenter();

    Engine::Routine Coroutine_Swich(Engine::Ref<Engine::Transform> startPoint, Engine::Ref<Engine::Transform> endPoint);
};

/// The same for an item of the interface, which has anchors of its own.
class SwichComponentUI : public SwichComponent {
public:
    void SetCenterPosition() override;
    Engine::Routine Coroutine_PrevCenter() override;
    Engine::Routine Coroutine_CenterNext() override;
    Engine::Routine Coroutine_CenterPrev() override;
    Engine::Routine Coroutine_NextCenter() override;
};

} // namespace Quorvex
