/*
 * Ties one interleaved vertex buffer and one index buffer to a vertex array, whose attributes are
 * set up once while the contents can be replaced whole at any time.
 */
#include "engine/render/gl/Geometry.h"

#include <GLES3/gl3.h>

namespace Engine::Gl {

Geometry::Geometry(std::span<const Attribute> attributes, std::size_t vertexSize, Usage usage)
    : _usage(usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW) {
    // Indexed by `Attribute::Type`, so the two must keep the same order.
    constexpr std::array<GLenum, 3> Types{GL_FLOAT, GL_UNSIGNED_BYTE, GL_BYTE};
    glGenVertexArrays(1, &_array);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // The vertex array records this binding, so the array has to be bound first. `SetIndices`
    // binds it again for the same reason: otherwise the indices would land in another geometry's
    // buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.Components, Types[attribute.Kind],
                              attribute.Kind != Attribute::Float, static_cast<GLsizei>(vertexSize),
                              reinterpret_cast<const void*>(attribute.Offset));
    }
}

Geometry::~Geometry() {
    glDeleteVertexArrays(1, &_array);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

void Geometry::SetVertexBytes(std::span<const std::byte> bytes) {
    // This binding is not part of the vertex array, so no `Bind` is needed here.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), _usage);
}

void Geometry::SetIndices(std::span<const std::uint32_t> indices) {
    Bind();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), _usage);
}

void Geometry::Bind() const {
    glBindVertexArray(_array);
}

} // namespace Engine::Gl
