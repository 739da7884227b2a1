/*
 * Lays the shots out on one timeline, each taking its blend plus its hold, and blends every shot
 * that has begun over the result of those before it.
 */
#include "engine/camera/BlendListCamera.h"

namespace Engine {

VirtualCamera& BlendListCamera::AddShot(float blendSeconds, float holdSeconds) {
    auto& camera = GetObject().AddChild("Shot").Add<VirtualCamera>();
    // Disabled, it never competes for the brain by itself.
    camera.SetEnabled(false);
    // The first shot has nothing to blend from, so it starts in full.
    _steps.push_back({camera, _steps.empty() ? 0 : blendSeconds, holdSeconds});
    return camera;
}

Shot BlendListCamera::Advance(float seconds, bool snap) {
    _elapsed = snap ? 0 : _elapsed + seconds;
    // The camera's own view, returned when no shots were added.
    Shot shot{GetTransform().Position(), GetTransform().Rotation(), FieldOfView, OrthographicSize};
    float intoStep = _elapsed;
    for (const Step& step : _steps) {
        step.Camera->Follow = Follow;
        step.Camera->LookAt = LookAt;
        // Shots advance outside their turn too.
        const Shot next = step.Camera->Advance(seconds, snap);
        if (intoStep >= 0) {
            // One second into a blend of two gives an even mix. A blend of 0 cuts, without
            // dividing by it.
            shot = Shot::Blend(shot, next, step.BlendSeconds > 0 ? SmoothStep(0, 1, intoStep / step.BlendSeconds) : 1);
        }
        // Below 0 the later shots have yet to begin.
        intoStep -= step.BlendSeconds + step.HoldSeconds;
    }
    return shot;
}

} // namespace Engine
