/*
 * Holds what the passes share on the GPU: copies of textures, shader loading, draw state and
 * counted draws. Binding a texture looks its copy up by identity and sends the rows changed since
 * the version that the copy holds, while a render texture leads to a surface that takes on its
 * size at each lookup. Shader files are read with their includes spliced in and then wrapped
 * twice, once for each stage. `BeginFrame` starts the counts again and deletes GL objects whose
 * originals are gone, so it needs the context to be current.
 */
#include "engine/render/gl/Device.h"

#include "engine/render/Texture.h"
#include "engine/render/gl/Cache.h"
#include "engine/render/gl/Surface.h"

#include <fstream>
#include <stdexcept>

namespace Engine::Gl {
namespace {

struct TextureCopy {
    TextureHandle Name;
    Base::Vector2Int Size;
    std::uint32_t Version = 0;
};

// Adding 127 before the division rounds to the nearest value: a channel of 200 at alpha 127 gives
// (25400 + 127) / 255 = 100, where the plain division would give 99.
void Premultiply(std::span<const Pixel> pixels, std::vector<Pixel>& result) {
    result.resize(pixels.size());
    std::ranges::transform(pixels, result.begin(), [](Pixel pixel) {
        return Pixel((glm::uvec3(pixel) * static_cast<unsigned>(pixel.a) + 127U) / 255U, pixel.a);
    });
}

/// Brings the bound copy up to date.
void Upload(const Texture& texture, TextureCopy& copy, std::vector<Pixel>& scratch) {
    const Base::Vector2Int size(texture.Width(), texture.Height());
    // New storage has undefined contents, so after a change of size the rows reported below have
    // to span the whole picture.
    if (copy.Size != size) {
        copy.Size = size;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        SetSampling(GL_TEXTURE_2D, texture.Options().Mipmaps, texture.Options().Repeat);
    }
    // The rows run from `first` up to, but not including, `end`. At a width of 64, rows 2 to 5
    // start at pixel 128 and cover 192 pixels.
    const auto [first, end] = texture.RowsChangedSince(copy.Version);
    const std::size_t width = size.x;
    Premultiply(std::span(texture.GetPicture().Pixels).subspan(first * width, (end - first) * width), scratch);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size.x, end - first, GL_RGBA, GL_UNSIGNED_BYTE, scratch.data());
    if (texture.Options().Mipmaps) {
        // The smaller levels would go on showing the old pixels otherwise.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    copy.Version = texture.Version();
}

void Switch(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

} // namespace

struct Device::Objects {
    Cache<TextureCopy> Textures;
    Cache<Surface> RenderTextures;
    Texture White{Picture(1, 1, Pixel(255)), {.Mipmaps = false}};
    BufferHandle FrameUniforms;
    // `DrawScreen` reads no attributes, and this empty array keeps it from fetching those of the
    // geometry bound before.
    VertexArrayHandle NoVertices;
    std::vector<Pixel> Scratch;

    // Asking for the size at each lookup lets a render texture change size between uses. An equal
    // size costs nothing; a new one discards what was drawn.
    Surface& SurfaceOf(const Texture& texture) {
        Surface& surface = RenderTextures.Get(texture.Identity(), Surface::Kind::ColorAndDepth);
        surface.Resize({texture.Width(), texture.Height()});
        return surface;
    }
};

Device::Device(std::filesystem::path shaderFolder)
    : _shaderFolder(std::move(shaderFolder)), _objects(std::make_unique<Objects>()) {
    glDisable(GL_DITHER);
    // Lets a fragment through at exactly the depth that is already there, which GL's default
    // comparison rejects.
    glDepthFunc(GL_LEQUAL);
}

Device::~Device() = default;

// `depth` counts nested includes, and going past 8 throws, which also ends a file that includes
// itself.
std::string Device::ReadShader(const std::string& file, int depth) const {
    constexpr std::string_view Include = "#include \"";
    constexpr int MaxIncludeDepth = 8;
    std::ifstream input(_shaderFolder / file);
    if (!input || depth > MaxIncludeDepth) {
        throw std::runtime_error(fmt::format("Cannot read the shader {}", (_shaderFolder / file).string()));
    }
    std::string source;
    for (std::string line; std::getline(input, line);) {
        if (line.starts_with(Include)) {
            // For `#include "bake.glsl"` the prefix takes 10 characters and the last quote is at
            // 19, so the 9 characters between them are the name.
            line = ReadShader(line.substr(Include.size(), line.rfind('"') - Include.size()), depth + 1);
        }
        source += line + '\n';
    }
    return source;
}

std::unique_ptr<Program> Device::LoadProgram(const std::string& name, std::string_view define) const {
    const std::string source = ReadShader(name + ".glsl");
    const auto stage = [&](std::string_view stageName, std::string_view varying) {
        return fmt::format("#version 300 es\nprecision highp float;\nprecision highp int;\n"
                           "#define {}\n#define VARYING {}\n#define {}\n#line 1\n{}",
                           stageName, varying, define.empty() ? "PLAIN" : define, source);
    };
    return std::make_unique<Program>(name, stage("VERTEX", "out"), stage("FRAGMENT", "in"));
}

void Device::BindTexture(int unit, const Texture* texture) {
    const Texture& shown = texture ? *texture : _objects->White;
    if (shown.IsRenderTexture()) {
        _objects->SurfaceOf(shown).BindTexture(unit);
        return;
    }
    TextureCopy& copy = _objects->Textures.Get(shown.Identity());
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.Name);
    // `Upload` writes to whatever texture is bound, so the copy is bound before this check.
    if (copy.Version != shown.Version()) {
        Upload(shown, copy, _objects->Scratch);
    }
}

Target Device::TargetOf(const Texture& texture) {
    return _objects->SurfaceOf(texture).GetTarget();
}

void Device::SetState(const State& state) {
    Switch(GL_BLEND, state.Blend);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, state.DepthTest);
    glDepthMask(state.DepthWrite ? GL_TRUE : GL_FALSE);
    Switch(GL_CULL_FACE, state.Shown != State::Both);
    // GL is told which side to drop, so showing the back means culling the front.
    glCullFace(state.Shown == State::Back ? GL_FRONT : GL_BACK);
}

void Device::SetFrameUniforms(std::span<const std::byte> bytes) {
    glBindBuffer(GL_UNIFORM_BUFFER, _objects->FrameUniforms);
    glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _objects->FrameUniforms);
}

void Device::DrawTriangles(const Geometry& geometry, std::size_t firstIndex, std::size_t indexCount,
                           std::size_t instances) {
    geometry.Bind();
    // GL wants the offset in bytes: index 300 starts at byte 1200.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(instances));
    ++_stats.DrawCalls;
    _stats.Triangles += static_cast<int>(indexCount / 3 * instances);
}

void Device::DrawPoints(const Geometry& geometry, std::size_t count) {
    geometry.Bind();
    glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(count));
    ++_stats.DrawCalls;
}

void Device::DrawScreen() {
    glBindVertexArray(_objects->NoVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats.DrawCalls;
    ++_stats.Triangles;
}

void Device::BeginFrame() {
    _stats = {};
    _objects->Textures.DropOrphans();
    _objects->RenderTextures.DropOrphans();
}

} // namespace Engine::Gl
