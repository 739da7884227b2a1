#pragma once

namespace Engine {
class Camera;
}

namespace Quorvex {

/// Gives a camera this field of view, in degrees, from now on. On a screen narrower than 16:9 the view widens, as the
/// canvases do.
void KeepWideView(Engine::Camera& camera, float fieldOfView);

} // namespace Quorvex
