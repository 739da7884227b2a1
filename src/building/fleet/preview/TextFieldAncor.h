#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Quorvex {

/// Keeps a label of an overlay canvas over its own place in the world. The label is hidden and destroyed with it.
class TextFieldAncor : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> cam;
    /// Empty until a label is attached.
    Engine::Ref<Engine::Transform> Obj;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void OnEnable() override { ShowLabel(true); }
    void OnDisable() override { ShowLabel(false); }
    void OnDestroy() override;
    void ShowLabel(bool shown);
};

} // namespace Quorvex
