/*
 * Clamps a shot's position to a box.
 */
#include "engine/camera/CameraConfiner.h"

#include "engine/camera/Camera.h"

namespace Engine {

Shot CameraConfiner::Confine(Shot shot, const Camera& camera) const {
    if (!Volume) {
        return shot;
    }
    Vector3 room = Volume->Size();
    if (ConfineScreenEdges && camera.Orthographic) {
        const Vector3 across = glm::abs(shot.Rotation * Axis::Right) * camera.Aspect();
        // An unrotated view of size 5 and aspect 2 takes 20 off x and 10 off y; less than no room
        // becomes 0 below.
        room -= (across + glm::abs(shot.Rotation * Axis::Up)) * (2 * shot.OrthographicSize);
    }
    shot.Position = Bounds::FromCenter(Volume->Center(), glm::max(room, 0.0f)).ClosestPoint(shot.Position);
    return shot;
}

} // namespace Engine
