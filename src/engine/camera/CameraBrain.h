#pragma once

#include "engine/camera/VirtualCamera.h"

namespace Engine {

class Camera;
class CameraConfiner;

enum class BlendStyle { Cut, Linear };

/// Gives the camera on its object the shot of the foremost virtual camera, after each late frame, and blends when
/// another takes over. With no virtual camera live it leaves the camera alone.
class CameraBrain : public Listed<CameraBrain> {
public:
    VirtualCamera* LiveCamera() const { return _live.Get(); }
    bool IsBlending() const { return _blendLeft > 0; }

    /// Read at the moment of a change.
    BlendStyle DefaultBlend = BlendStyle::Linear;
    /// In real seconds, so that the view can be changed during a pause.
    float BlendSeconds = 1;
    /// In a narrower picture the field of view opens up, so that as much is seen from side to side. 0 for never.
    float DesignedAspect = 0;

private:
    struct System;

    void OnCreate() override;
    void Advance();
    void SwitchTo(VirtualCamera& next);

    static PerRun<System> _system;
    Ref<Camera> _camera;
    Ref<VirtualCamera> _live;
    Ref<CameraConfiner> _confiner;
    std::optional<Shot> _shown;
    Shot _blendFrom;
    /// Falls from 1 to 0.
    float _blendLeft = 0;
};

} // namespace Engine
