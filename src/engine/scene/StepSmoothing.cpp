#include "engine/scene/StepSmoothing.h"

#include "engine/scene/PerRun.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

PerRun<std::vector<StepSmoothing*>> live;

} // namespace

void StepSmoothing::OnEnable() {
    live->push_back(this);
}

void StepSmoothing::OnDisable() {
    std::erase(*live, this);
    Restore();
    _from.reset();
}

void StepSmoothing::Cut() {
    Restore();
    _from.reset();
}

void StepSmoothing::BeginStep() {
    for (StepSmoothing* smoothing : *live) {
        smoothing->Restore();
        smoothing->_from = smoothing->Present();
    }
}

void StepSmoothing::ShowAll(float share) {
    for (StepSmoothing* smoothing : *live) {
        smoothing->Show(share);
    }
}

void StepSmoothing::Show(float share) {
    Restore();
    _to = Present();
    if (!_from || *_from == _to) {
        _from.reset();
        return;
    }
    Place({Lerp(_from->Position, _to.Position, share), Slerp(_from->Rotation, _to.Rotation, share)});
    _shown = Present();
}

void StepSmoothing::Restore() {
    if (!_shown) {
        return;
    }
    if (const Pose present = Present(); present != *_shown) {
        const Quaternion turn = present.Rotation * glm::conjugate(_shown->Rotation);
        for (Pose* pose : {&*_from, &_to}) {
            *pose = {pose->Position + (present.Position - _shown->Position), glm::normalize(turn * pose->Rotation)};
        }
    }
    Place(_to);
    _shown.reset();
}

StepSmoothing::Pose StepSmoothing::Present() const {
    return {GetTransform().LocalPosition(), GetTransform().LocalRotation()};
}

void StepSmoothing::Place(const Pose& pose) {
    GetTransform().RestoreLocalPose(pose.Position, pose.Rotation);
}

} // namespace Engine
