/*
 * Stores local poses and works out world-space values only when they are read. A setter writes the
 * local value and calls `Invalidate`, which marks the transform and its up-to-date descendants
 * stale; the next world reading that needs it calls `Refresh`, which brings the ancestors up to
 * date first. `Refresh` also links the transform into its parent's list of fresh children.
 * `Invalidate` walks that list, so a fresh child that was not in it would miss its parent's next
 * move.
 */
#include "engine/scene/Transform.h"

#include "base/Prefetch.h"
#include "engine/scene/Object.h"

namespace Engine {

Transform::~Transform() {
    // The log holds bare pointers, so the transform has to be taken out before its memory goes.
    ReportMovesTo(nullptr);
    if (!_retired) {
        LeaveParent();
    }
}

void Transform::ReportMovesTo(MoveLog* log) {
    if (log == _moveLog) {
        return;
    }
    if (std::exchange(_logged, false)) {
        std::erase(_moveLog->_moved, this);
    }
    _moveLog = log;
}

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    Invalidate();
}

void Transform::RestoreLocalPose(Vector3 position, Quaternion rotation) {
    _localPosition = position;
    _localRotation = rotation;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    _localRotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    Invalidate();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent == nullptr ? position : _parent->InverseTransformPoint(position));
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(_parent == nullptr ? rotation : glm::conjugate(_parent->Rotation()) * rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    if (const Vector3 position = Position(); !Near(point, position)) {
        SetRotation(LookRotation(point - position, up));
    }
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = _parent == nullptr ? world : _parent->InverseTransformPoint(world);
    Vector3 local = glm::conjugate(_localRotation) * (inParent - _localPosition);
    for (int axis = 0; axis < 3; ++axis) {
        // An offset of (6, 0, 0) under a scale of (2, 1, 0) gives (3, 0, 0): the flattened axis
        // yields 0 instead of a division by zero.
        local[axis] = _localScale[axis] != 0.0f ? local[axis] / _localScale[axis] : 0.0f;
    }
    return local;
}

void Transform::Refresh() const {
    _localToWorld = Compose(_localPosition, _localRotation, _localScale);
    _rotation = _localRotation;
    _scale = _localScale;
    if (_parent != nullptr) {
        // Has to come before the next two lines: it refreshes the parent, whose `_rotation` and
        // `_scale` they read directly.
        _localToWorld = _parent->LocalToWorld() * _localToWorld;
        _rotation = _parent->_rotation * _localRotation;
        _scale = _parent->_scale * _localScale;
        if (!_listed && !_retired) {
            _listed = true;
            _nextFresh = std::exchange(_parent->_firstFresh, const_cast<Transform*>(this));
        }
    }
    _stale = false;
    // Counts refreshes, not moves: three moves with no reading in between raise it by one.
    ++_version;
}

void Transform::Invalidate() {
    // The descendants of a stale transform are stale already.
    if (std::exchange(_stale, true)) {
        return;
    }
    // Reached only when it was fresh, so a move is logged only after a reading that refreshed it.
    // `Position`, `Rotation` and `Scale` of a root do not refresh.
    if (_moveLog != nullptr && !std::exchange(_logged, true)) {
        _moveLog->_moved.push_back(this);
    }
    Transform* child = std::exchange(_firstFresh, nullptr);
    while (child != nullptr) {
        Transform* next = std::exchange(child->_nextFresh, nullptr);
        if (next != nullptr) {
            Base::Prefetch(&next->_stale, sizeof(bool));
        }
        child->_listed = false;
        child->Invalidate();
        child = next;
    }
}

void Transform::LeaveParent() {
    if (!std::exchange(_listed, false)) {
        return;
    }
    // The search has no check for the end of the list; it relies on `_listed` being true only
    // while this is in it.
    Transform** link = &_parent->_firstFresh;
    while (*link != this) {
        link = &(*link)->_nextFresh;
    }
    *link = std::exchange(_nextFresh, nullptr);
}

void Transform::Retire() {
    if (_parent == nullptr || !_parent->_retired) {
        LeaveParent();
    }
    for (Transform* child = std::exchange(_firstFresh, nullptr); child != nullptr;) {
        child->_listed = false;
        child = std::exchange(child->_nextFresh, nullptr);
    }
    _retired = true;
    Entity::Retire();
}

} // namespace Engine
