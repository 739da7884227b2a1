#pragma once

#include "engine/render/FrameStats.h"
#include "engine/render/Picture.h"

#include <memory>

namespace Engine {

class CanvasPainter;
class RenderTexture;

/// Draws the current world: every enabled camera in order, then the overlay canvases. It only reads the world, so a
/// frame that is not drawn changes nothing, and it may outlive one world and draw the next.
///
/// Make, use and destroy it with one OpenGL ES 3.0 context current, whose default framebuffer has a 24-bit depth
/// buffer and no multisampling. A missing or faulty shader throws `std::runtime_error`.
class Renderer {
public:
    /// `shaderFolder` is content/shaders.
    explicit Renderer(const std::filesystem::path& shaderFolder);
    ~Renderer();

    /// The painter must stay alive while frames are drawn; none draws no canvases.
    void SetCanvasPainter(CanvasPainter* painter);

    /// Draws into the default framebuffer, which is `size` pixels large. The caller swaps.
    void DrawFrame(Base::Vector2Int size);
    /// Waits until the frame is really drawn, for measuring.
    void Finish();
    /// The frame just drawn; call it before swapping.
    Picture ReadPixels();
    Picture ReadPixels(const RenderTexture& texture);
    /// Of the frame just drawn.
    FrameStats Stats() const;

private:
    class Pipeline;
    std::unique_ptr<Pipeline> _pipeline;
};

} // namespace Engine
