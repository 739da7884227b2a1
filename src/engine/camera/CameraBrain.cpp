/*
 * Writes one shot per frame to the real camera. In the Cameras phase each listed brain advances
 * the foremost virtual camera, passes its shot through that camera's confiner if one is live, and
 * mixes in the shot shown before the last change. The blend runs on real time, the virtual camera
 * on Time::Delta().
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

float Widened(float fieldOfView, float factor) {
    // The tangent of the half angle is scaled, not the angle, to keep the width seen: 60 degrees
    // and a factor of 4/3 give about 75.
    return factor > 1 ? 2 * std::atan(std::tan(fieldOfView * DegreesToRadians / 2) * factor) * RadiansToDegrees
                      : fieldOfView;
}

} // namespace

struct CameraBrain::System {
    System() {
        World::Current().AddSystem(Phase::Cameras, [] {
            for (CameraBrain* brain : All()) {
                brain->Advance();
            }
        });
    }
};

PerRun<CameraBrain::System> CameraBrain::_system;

void CameraBrain::OnCreate() {
    static_cast<void>(*_system); // The first use adds the system.
}

void CameraBrain::Advance() {
    if (!_camera) {
        _camera = GetObject().Get<Camera>();
    }
    VirtualCamera* foremost = VirtualCamera::Foremost();
    if (!foremost || !_camera) {
        _live = nullptr;
        return;
    }
    const bool changed = _live != foremost;
    if (changed) {
        SwitchTo(*foremost);
    }
    Shot shot = foremost->Advance(Time::Delta(), changed);
    if (_confiner && _confiner->IsLive()) {
        shot = _confiner->Confine(shot, *_camera);
    }
    _blendLeft = BlendSeconds > 0 ? MoveTowards(_blendLeft, 0, Time::RealDelta() / BlendSeconds) : 0;
    // _blendLeft is the share of the old shot: at 1 all of it, at 0 none.
    _shown = IsBlending() ? Shot::Blend(shot, _blendFrom, _blendLeft) : shot;
    GetTransform().SetPositionAndRotation(_shown->Position, _shown->Rotation);
    _camera->FieldOfView = Widened(_shown->FieldOfView, DesignedAspect / _camera->Aspect());
    _camera->OrthographicSize = _shown->OrthographicSize;
}

void CameraBrain::SwitchTo(VirtualCamera& next) {
    _live = next;
    _confiner = next.GetObject().Get<CameraConfiner>();
    _blendLeft = _shown && DefaultBlend == BlendStyle::Linear ? 1 : 0;
    // A change in mid-blend sets out from the mixture last shown.
    _blendFrom = _shown.value_or(Shot());
}

} // namespace Engine
