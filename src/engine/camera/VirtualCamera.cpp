/*
 * Picks the foremost virtual camera and works out its shot. Advance first lets Frame place the
 * object behind its follow target, then turns it towards its subject, because the aim depends on
 * the new position. Both steps close a share of the remaining way, given by CatchUp, and a snap
 * closes all of it.
 */
#include "engine/camera/VirtualCamera.h"

namespace Engine {
namespace {

PerRun<std::uint64_t> enableCount;

/// The share of the remaining way to go in this step.
float CatchUp(float seconds, float damping, bool snap) {
    // The exponential makes the lag independent of the frame rate: with a damping of 0.2, 0.2
    // seconds cover 63% of the way, in one step or in many. Zero seconds cover nothing.
    return snap || damping <= 0 ? 1 : 1 - std::exp(-seconds / damping);
}

} // namespace

Shot Shot::Blend(const Shot& from, const Shot& to, float t) {
    return {Lerp(from.Position, to.Position, t), Slerp(from.Rotation, to.Rotation, t),
            Lerp(from.FieldOfView, to.FieldOfView, t), Lerp(from.OrthographicSize, to.OrthographicSize, t)};
}

VirtualCamera* VirtualCamera::Foremost() {
    const auto rank = [](const VirtualCamera* camera) { return std::pair(camera->Priority, camera->_enabledAt); };
    return All().empty() ? nullptr : *std::ranges::max_element(All(), {}, rank);
}

void VirtualCamera::OnEnable() {
    Listed::OnEnable();
    _enabledAt = ++*enableCount;
}

Shot VirtualCamera::Advance(float seconds, bool snap) {
    Transform& transform = GetTransform();
    if (Body && Follow) {
        Frame(*Body, seconds, snap);
    }
    const Transform* subject = LookAt ? LookAt.Get() : (Body ? Follow.Get() : nullptr);
    // From the subject's own position there is no direction to look in, so the rotation stays.
    if (subject && !Near(subject->Position(), transform.Position())) {
        const Quaternion aim = LookRotation(subject->Position() - transform.Position());
        transform.SetRotation(Slerp(transform.Rotation(), aim, CatchUp(seconds, AimDamping, snap)));
    }
    return {transform.Position(), transform.Rotation(), FieldOfView, OrthographicSize};
}

void VirtualCamera::Frame(const FramingBody& body, float seconds, bool snap) {
    const Vector3 target = Follow->Position();
    const bool looksElsewhere = LookAt && !Near(LookAt->Position(), target);
    const Quaternion heading = LookRotation(looksElsewhere ? LookAt->Position() - target : Follow->Forward());
    const Vector3 tracked = target + Follow->TransformDirection(body.TrackedObjectOffset);
    // Point and heading are damped separately and kept between frames, so a swing can lag longer
    // than a move.
    _framedPoint = Lerp(_framedPoint, tracked, CatchUp(seconds, body.Damping, snap));
    _heading = Slerp(_heading, heading, CatchUp(seconds, body.SwingDamping, snap));
    const Vector3 sight = _heading * FromEuler(body.Elevation, -body.Sidestep, 0) * Axis::Forward;
    GetTransform().SetPosition(_framedPoint - sight * body.CameraDistance);
}

} // namespace Engine
