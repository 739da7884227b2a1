#pragma once

#include <cstdint>
#include <span>

namespace Engine::Gl {

/// One input of a vertex shader.
struct Attribute {
    enum Type {
        Float,
        /// A byte, read as 0 to 1.
        UnitByte,
        /// A signed byte, read as -1 to 1.
        SignedUnitByte,
    };

    Type Kind;
    int Components;
    std::size_t Offset;
};

/// Vertices and indices on the GPU. The attributes take the shader locations 0, 1, 2... in the order given.
class Geometry {
public:
    enum class Usage { Static, EveryFrame };

    Geometry(std::span<const Attribute> attributes, std::size_t vertexSize, Usage usage = Usage::EveryFrame);
    ~Geometry();
    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;

    template <class Vertices>
    void SetVertices(const Vertices& vertices) {
        SetVertexBytes(std::as_bytes(std::span(vertices)));
    }
    void SetIndices(std::span<const std::uint32_t> indices);
    void Bind() const;

private:
    void SetVertexBytes(std::span<const std::byte> bytes);

    unsigned _array = 0;
    unsigned _vertices = 0;
    unsigned _indices = 0;
    unsigned _usage = 0;
};

} // namespace Engine::Gl
