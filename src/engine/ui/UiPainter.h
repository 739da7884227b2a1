#pragma once

#include "engine/render/CanvasPainter.h"

#include <memory>

namespace Engine {

/// Draws the canvases of the current world; hand it to `Renderer::SetCanvasPainter`. Shapes, letters and small sprites
/// share one texture, so only a large picture or a render texture costs another draw call.
///
/// It makes its GL objects when it first draws; destroy it while that context is still current.
class UiPainter final : public CanvasPainter {
public:
    UiPainter();
    ~UiPainter() override;

    bool HasCanvases(const Camera& camera) override;
    void DrawInCamera(Gl::Device& device, const Camera& camera, const CanvasPass& pass) override;
    void DrawOverlay(Gl::Device& device, const CanvasPass& pass) override;

private:
    class Implementation;

    Implementation& ImplementationOn(Gl::Device& device);

    std::unique_ptr<Implementation> _implementation;
};

} // namespace Engine
