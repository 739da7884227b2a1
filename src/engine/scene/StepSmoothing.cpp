#include "engine/scene/StepSmoothing.h"

#include "engine/scene/PerRun.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

PerRun<std::vector<StepSmoothing*>> live;

} // namespace

void StepSmoothing::OnEnable() {
    _liveIndex = live->size();
    live->push_back(this);
}

void StepSmoothing::OnDisable() {
    // Projectiles come and go all the time, so the list is not searched; its order does not matter.
    std::vector<StepSmoothing*>& all = *live;
    all[_liveIndex] = all.back();
    all[_liveIndex]->_liveIndex = _liveIndex;
    all.pop_back();
    Restore();
    _from.reset();
}

void StepSmoothing::Cut() {
    Restore();
    _from.reset();
}

void StepSmoothing::BeginStep() {
    if (_drawers <= 0) {
        // What was noted while smoothing is stale once it resumes.
        if (std::exchange(_smoothing, false)) {
            for (StepSmoothing* smoothing : *live) {
                smoothing->Restore();
                smoothing->_from.reset();
            }
        }
        return;
    }
    _smoothing = true;
    for (StepSmoothing* smoothing : *live) {
        smoothing->Restore();
        smoothing->_from = smoothing->Present();
    }
}

void StepSmoothing::ShowAll(float share) {
    if (!_smoothing) {
        return;
    }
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
    // A step turns a little, for which a blend is as good as an arc and much cheaper; most projectiles fly straight on
    // and need none.
    Place({Lerp(_from->Position, _to.Position, share),
           _from->Rotation == _to.Rotation ? _to.Rotation : Lerp(_from->Rotation, _to.Rotation, share)});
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
