#pragma once

#include "engine/render/FrameStats.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"

#include <filesystem>
#include <memory>

namespace Engine {
class Texture;
}

namespace Engine::Gl {

struct Target;

/// How a draw meets what is already there. Blending is always premultiplied, so alpha 0 adds light.
struct State {
    enum Faces { Both, Front, Back };

    bool Blend = true;
    bool DepthTest = false;
    bool DepthWrite = false;
    Faces Shown = Both;
};

/// What everything that draws shares: shader loading, the GPU's copies of textures, state, and counted draws.
class Device {
public:
    explicit Device(std::filesystem::path shaderFolder);
    ~Device();

    /// Builds the shader `name`.glsl. One file holds both stages, under `#ifdef VERTEX` and `#ifdef FRAGMENT`; the
    /// version, high precision, `VARYING` (out, then in) and `define` are put before it, and `#include "file"` works.
    std::unique_ptr<Program> LoadProgram(const std::string& name, std::string_view define = {}) const;

    /// Sends the texture's changes, if any, and binds it. None binds plain white.
    void BindTexture(int unit, const Texture* texture);
    /// The framebuffer behind a render texture.
    Target TargetOf(const Texture& texture);

    void SetState(const State& state);
    /// Fills the uniform block called `Frame` of every program.
    void SetFrameUniforms(std::span<const std::byte> bytes);

    void DrawTriangles(const Geometry& geometry, std::size_t firstIndex, std::size_t indexCount,
                       std::size_t instances = 1);
    void DrawPoints(const Geometry& geometry, std::size_t count);
    /// One triangle over the whole target, for shaders that include screen.glsl.
    void DrawScreen();

    /// Zeroes the counts and frees the copies of textures that are gone.
    void BeginFrame();
    const FrameStats& Stats() const { return _stats; }

private:
    struct Objects;

    std::string ReadShader(const std::string& file, int depth = 0) const;

    std::filesystem::path _shaderFolder;
    std::unique_ptr<Objects> _objects;
    FrameStats _stats;
};

} // namespace Engine::Gl
