#pragma once

#include "base/Vector.h"

namespace Engine {

class Camera;

namespace Gl {
class Device;
}

/// Where canvases are being drawn. The target is bound and the viewport covers it.
struct CanvasPass {
    /// From world space, or for the overlay from screen pixels (origin at the bottom left), to clip space. Use it as
    /// it is: it also turns the picture over for a render texture.
    Base::Matrix4 ToClip;
};

/// How the renderer has the user interface drawn, without knowing it. Each call starts with premultiplied blending on,
/// no face culling and no depth writes; state changed other than through `Gl::Device` must be put back.
class CanvasPainter {
public:
    virtual ~CanvasPainter() = default;

    /// Whether `camera` sees a camera-space or world-space canvas. Such a camera is drawn at full resolution and
    /// without bloom, which keeps its text sharp.
    virtual bool HasCanvases(const Camera& camera) = 0;
    /// Called after the camera's solid meshes and sky and before its see-through ones, with the depth test on.
    virtual void DrawInCamera(Gl::Device& device, const Camera& camera, const CanvasPass& pass) = 0;
    /// Called after the cameras, with the depth test off.
    virtual void DrawOverlay(Gl::Device& device, const CanvasPass& pass) = 0;
};

} // namespace Engine
