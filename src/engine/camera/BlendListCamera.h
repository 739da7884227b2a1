#pragma once

#include "engine/camera/VirtualCamera.h"

namespace Engine {

/// A virtual camera that plays a sequence of other shots from the start whenever it goes live, and rests on the last.
/// The shots take its follow and look-at targets.
class BlendListCamera : public VirtualCamera {
public:
    /// Adds a shot on a new child object, to be placed and given a lens by the caller. It blends in from the shot
    /// before it over `blendSeconds` and is then held.
    VirtualCamera& AddShot(float blendSeconds, float holdSeconds);

    Shot Advance(float seconds, bool snap) override;

private:
    struct Step {
        Ref<VirtualCamera> Camera;
        float BlendSeconds = 0;
        float HoldSeconds = 0;
    };

    std::vector<Step> _steps;
    float _elapsed = 0;
};

} // namespace Engine
