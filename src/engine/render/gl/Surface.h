#pragma once

#include "base/Vector.h"
#include "engine/render/gl/Handle.h"

namespace Engine::Gl {

/// A framebuffer by name and size; name 0 is the screen.
struct Target {
    GLuint Framebuffer = 0;
    Base::Vector2Int Size;

    /// Draws into it from now on, over its whole size.
    void Bind() const;
    /// Copies the colours over, stretching them when the sizes differ.
    void CopyTo(const Target& other) const;
};

/// Something off the screen to draw into and, unless it is multisampled, to read as a texture afterwards.
class Surface {
public:
    enum class Kind { Color, ColorAndDepth, Multisampled };

    explicit Surface(Kind kind = Kind::Color) : _kind(kind) {}

    /// Makes it `size` large. A surface that changes size starts transparent. Leaves the bindings as they were.
    Target Resize(Base::Vector2Int size);
    Target GetTarget() const { return {_framebuffer, _size}; }
    void BindTexture(int unit) const;

private:
    void Allocate();

    Kind _kind;
    Base::Vector2Int _size;
    FramebufferHandle _framebuffer;
    TextureHandle _texture;
    RenderbufferHandle _samples;
    RenderbufferHandle _depth;
};

/// Sets the filters and the wrapping of the texture bound to `kind`.
void SetSampling(GLenum kind, bool mipmaps, bool repeat);

} // namespace Engine::Gl
