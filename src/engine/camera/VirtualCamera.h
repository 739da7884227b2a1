#pragma once

#include "engine/render/Listed.h"

#include <optional>

namespace Engine {

/// Where a camera stands and what lens it has.
struct Shot {
    Vector3 Position;
    Quaternion Rotation;
    float FieldOfView = 60;
    float OrthographicSize = 5;

    static Shot Blend(const Shot& from, const Shot& to, float t);
};

/// Keeps a virtual camera near its follow target, on the far side from what it looks at. When it looks at nothing else,
/// it trails behind the target.
struct FramingBody {
    /// From the follow target to the point that is framed, along the target's axes.
    Vector3 TrackedObjectOffset;
    float CameraDistance = 10;
    /// Degrees above the line of sight, and to its right, so that the target does not hide what lies beyond.
    float Elevation = 14;
    float Sidestep = 0;
    /// About how many seconds it lags when the target moves, and when it has to swing round.
    float Damping = 0.15f;
    float SwingDamping = 0.7f;
};

/// A possible view. It draws nothing: a `CameraBrain` gives the real camera the shot of the live one. Without a body
/// and targets, the shot is simply its object's place.
class VirtualCamera : public Listed<VirtualCamera> {
public:
    /// The one with the highest priority, and of those the last to be enabled; null if none is live.
    static VirtualCamera* Foremost();

    /// Moves its object on by `seconds` and gives the shot. With `snap` it goes straight there, without damping.
    virtual Shot Advance(float seconds, bool snap);

    int Priority = 10;
    Ref<Transform> Follow;
    Ref<Transform> LookAt;
    std::optional<FramingBody> Body;
    /// About how many seconds its aim lags behind `LookAt`.
    float AimDamping = 0.2f;
    float FieldOfView = 60;
    float OrthographicSize = 5;

protected:
    void OnEnable() override;

private:
    void Frame(const FramingBody& body, float seconds, bool snap);

    std::uint64_t _enabledAt = 0;
    Vector3 _framedPoint;
    Quaternion _heading;
};

} // namespace Engine
