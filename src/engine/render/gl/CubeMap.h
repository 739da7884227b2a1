#pragma once

#include "engine/render/gl/Handle.h"
#include "engine/render/gl/LazyProgram.h"

namespace Engine::Gl {

/// A cube map painted once by a shader that includes bake.glsl.
class CubeMap {
public:
    /// Makes the `painter` that the constructor takes.
    static LazyProgram Painter(const char* shader);

    /// Paints it. The framebuffer and the viewport are put back; the program and the state are not.
    CubeMap(Device& device, LazyProgram& painter, std::span<const Base::Vector4> parameters, int side, bool mipmaps);

    /// To the first texture unit.
    void Bind() const;

private:
    TextureHandle _texture;
};

} // namespace Engine::Gl
