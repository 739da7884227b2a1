#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Object;
class Transform;

/// The transforms that have moved since they were last taken out of it, each listed once. A transform that is destroyed
/// leaves it by itself.
class MoveLog {
public:
    MoveLog() = default;
    MoveLog(const MoveLog&) = delete;

    bool Empty() const { return _moved.empty(); }
    std::size_t Size() const { return _moved.size(); }
    /// Hands each listed transform to `take`, which may read but not move it, and empties the log.
    template <class Take>
    void TakeAll(const Take& take);

private:
    friend class Transform;

    std::vector<Transform*> _moved;
};

/// Where an object stands. "Local" values are relative to its parent; all others are in world space and are worked
/// out when they are read, so reading is not safe from several threads.
class Transform : public Entity {
public:
    explicit Transform(Object& object) : _object(object) {}
    Transform(const Transform&) = delete;
    ~Transform() override;

    Object& GetObject() const { return _object; }
    /// Null for a root.
    Transform* Parent() const { return _parent; }

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalScale() const { return _localScale; }
    Vector3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    /// Puts back a pose that was read from `LocalPosition` and `LocalRotation`, to the last bit: `SetLocalRotation`
    /// normalises again, which may move a unit quaternion a little.
    void RestoreLocalPose(Vector3 position, Quaternion rotation);

    Vector3 Position() const { return _parent == nullptr ? _localPosition : Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const { return _parent == nullptr ? _localRotation : Refreshed()._rotation; }
    /// The product of the local scales up to the root; exact unless a rotated child hangs under an uneven scale.
    Vector3 Scale() const { return _parent == nullptr ? _localScale : Refreshed()._scale; }
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }

    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    Vector3 Forward() const { return Rotation() * Axis::Forward; }

    /// Moves it in world space.
    void Translate(Vector3 offset) { SetPosition(Position() + offset); }
    /// Turns it about its own axes.
    void Rotate(Vector3 degrees) { SetLocalRotation(_localRotation * FromEuler(degrees)); }
    /// Does nothing when it stands on the point.
    void LookAt(Vector3 point, Vector3 up = Axis::Up);

    const Matrix4& LocalToWorld() const { return Refreshed()._localToWorld; }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1.0f); }
    /// An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return glm::conjugate(Rotation()) * world; }

    /// Differs from an earlier reading if it, or an ancestor, has been moved since.
    std::uint32_t Version() const { return Refreshed()._version; }
    /// Lists it in the log at its first move after each reading, unless it is listed already. There is one such log:
    /// the physics has it.
    void ReportMovesTo(MoveLog* log);

private:
    friend class Object;
    friend class MoveLog;

    const Transform& Refreshed() const {
        if (_stale) {
            Refresh();
        }
        return *this;
    }
    void Refresh() const;
    void Invalidate();
    /// Before its object goes to another parent.
    void LeaveParent();
    /// Its object is being destroyed, with all that is below it. From now on it is in no list of fresh children, and
    /// keeps none itself.
    void Retire();

    // What a move reads and writes comes first, so that it lies in as few cache lines as can be.
    mutable bool _stale = true;
    /// In its parent's list of fresh children.
    mutable bool _listed = false;
    bool _logged = false;
    bool _retired = false;
    mutable std::uint32_t _version = 0;
    /// The children that have been brought up to date since this was last invalidated, linked through `_nextFresh`.
    /// A move need visit only these: the others are stale already.
    mutable Transform* _firstFresh = nullptr;
    mutable Transform* _nextFresh = nullptr;
    MoveLog* _moveLog = nullptr;

    Object& _object;
    Transform* _parent = nullptr;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1.0f};
    mutable Quaternion _rotation;
    mutable Vector3 _scale{1.0f};
    mutable Matrix4 _localToWorld;
};

template <class Take>
void MoveLog::TakeAll(const Take& take) {
    for (Transform* transform : _moved) {
        transform->_logged = false;
        take(std::as_const(*transform));
    }
    _moved.clear();
}

} // namespace Engine
