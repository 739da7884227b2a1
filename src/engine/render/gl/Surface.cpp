/*
 * Allocates framebuffers for drawing off the screen and copies colours between targets. A surface
 * gets its storage when `Resize` brings a new size, either as a texture that can be sampled or as
 * multisampled buffers, which have to go through `CopyTo` before their colours can be read.
 * `Resize` puts the draw framebuffer back after allocating, so a surface can be made while another
 * target is being drawn to.
 */
#include "engine/render/gl/Surface.h"

namespace Engine::Gl {
namespace {

/// Every OpenGL ES 3.0 device offers this many.
constexpr int SampleCount = 4;
/// A texture unit that no shader reads, so that making a surface disturbs no draw under way.
constexpr GLenum ScratchUnit = GL_TEXTURE15;

// Zero samples give an ordinary renderbuffer, so this serves both kinds. It attaches to the draw
// framebuffer that is bound at the time.
void AttachRenderbuffer(GLuint buffer, GLenum attachment, GLenum format, Base::Vector2Int size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

} // namespace

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
    glViewport(0, 0, Size.x, Size.y);
}

void Target::CopyTo(const Target& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.Framebuffer);
    glBlitFramebuffer(0, 0, Size.x, Size.y, 0, 0, other.Size.x, other.Size.y, GL_COLOR_BUFFER_BIT,
                      Size == other.Size ? GL_NEAREST : GL_LINEAR);
}

Target Surface::Resize(Base::Vector2Int size) {
    // A framebuffer with a side of 0 is incomplete, so 0 by 300 becomes 1 by 300.
    size = glm::max(size, 1);
    if (size != _size) {
        _size = size;
        GLint previous = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
        Allocate();
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, previous);
    }
    return GetTarget();
}

void Surface::Allocate() {
    const int samples = _kind == Kind::Multisampled ? SampleCount : 0;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
    if (samples > 0) {
        AttachRenderbuffer(_samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, _size, samples);
    } else {
        glActiveTexture(ScratchUnit);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.x, _size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // GL's default filter expects mipmaps, and without them the texture would read as black.
        SetSampling(GL_TEXTURE_2D, false, false);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    }
    if (_kind != Kind::Color) {
        AttachRenderbuffer(_depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, _size, samples);
    }
    // Only the colours are cleared. New depth storage stays undefined until whoever draws clears
    // it.
    const std::array<float, 4> transparent{};
    glClearBufferfv(GL_COLOR, 0, transparent.data());
}

void Surface::BindTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture);
}

void SetSampling(GLenum kind, bool mipmaps, bool repeat) {
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(kind, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(kind, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(kind, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

} // namespace Engine::Gl
