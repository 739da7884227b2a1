#pragma once

#include "engine/ui/RectTransform.h"
#include "progression/missions/MissionElementState.h"

namespace Engine {
class Shape;
}

namespace Quorvex {

/// The connector from one node to the next: lit once it has been travelled, and barred by a lock until then.
class MissionProgressLine : public Engine::Component {
public:
    static MissionProgressLine& Build(Engine::Object& object);

    void SetState(MissionElementState state);

    Engine::Ref<Engine::RectTransform> RectTransform;
    Engine::Ref<Engine::RectTransform> LockTransform;

private:
    Engine::Ref<Engine::Shape> _LineImage;
    Engine::Ref<Engine::Object> _LockObject;
};

} // namespace Quorvex
