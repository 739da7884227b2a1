#pragma once

#include "engine/animation/Animator.h"

namespace Quorvex {

/// Lets an animation remove its own object.
class DestroyAnimationCallback : public Engine::Component {
public:
    /// The cue that does so at the end of a clip.
    static Engine::AnimationClip::Cue AtEnd() {
        return {1, [](Engine::Object& object) { object.Get<DestroyAnimationCallback>()->AnimationCallback_Destroy(); }};
    }

    void AnimationCallback_Destroy() { GetObject().Destroy(); }
};

} // namespace Quorvex
