/*
 * Bakes a cube map by drawing one full-screen triangle into each of its six faces through a
 * temporary framebuffer, with the face's number and the parameters as uniforms.
 */
#include "engine/render/gl/CubeMap.h"

#include "engine/render/gl/Surface.h"

#include <bit>

namespace Engine::Gl {

LazyProgram CubeMap::Painter(const char* shader) {
    return {shader, "", {"uFace", "uParameters"}};
}

CubeMap::CubeMap(Device& device, LazyProgram& painter, std::span<const Base::Vector4> parameters, int side,
                 bool mipmaps) {
    constexpr int FaceCount = 6;
    GLint previous = 0;
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glGetIntegerv(GL_VIEWPORT, viewport.data());

    Bind();
    // This storage can't be resized later, so it is made with the whole mipmap chain at once: a
    // side of 512 gives 10 levels, from 512 down to 1.
    glTexStorage2D(GL_TEXTURE_CUBE_MAP, mipmaps ? std::bit_width(static_cast<unsigned>(side)) : 1, GL_RGBA8, side,
                   side);
    SetSampling(GL_TEXTURE_CUBE_MAP, mipmaps, false);
    const FramebufferHandle framebuffer;
    Target{framebuffer, {side, side}}.Bind();
    device.SetState({.Blend = false});
    for (int face = 0; face < FaceCount; ++face) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, _texture,
                               0);
        painter.Use(device, face, parameters);
        device.DrawScreen();
    }
    Target{static_cast<GLuint>(previous), {viewport[2], viewport[3]}}.Bind();
    if (mipmaps) {
        // The smaller levels are derived from the painted faces, so this has to come after the
        // last draw.
        glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
    }
}

void CubeMap::Bind() const {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, _texture);
}

} // namespace Engine::Gl
