#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
}

namespace Quorvex {

/// Fades its object in whenever it is shown, in real time, while `Growing` swells to its full size.
class EaseIn : public Engine::Component {
public:
    /// Optional.
    Engine::Ref<Engine::Transform> Growing;

private:
    void OnEnable() override;
    Engine::Routine Coroutine_Ease();
    void Show(float progress);

    Engine::Ref<Engine::CanvasGroup> _group;
};

} // namespace Quorvex
