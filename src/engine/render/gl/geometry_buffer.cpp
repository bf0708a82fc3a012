/*
 * Copies vertices and indices into GL buffers and records in a vertex array how to read them, so
 * that Draw needs just that one binding. Both constructors call Upload before Declare, because an
 * attribute remembers the vertex buffer that is bound when it is declared.
 */
#include "engine/render/gl/geometry_buffer.h"

#include <bit>
#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/geometry/mesh_data.h"
#include "engine/render/draw_list.h"

namespace Engine {
namespace {

/// As in common.glsl.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kParams0, kParams1 };

template <class VertexType>
void Declare(Attribute attribute, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // With a buffer bound, the last argument is a byte offset into it. The stride is the size of a
    // whole vertex, as the attributes lie interleaved.
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(VertexType), std::bit_cast<void*>(offset));
}

}  // namespace

GeometryBuffer::GeometryBuffer(const MeshData& mesh) {
    std::vector<std::uint32_t> indices;
    // A submesh starts at the sum of the index counts before it: after submeshes of 6 and 3
    // indices, the third starts at 9.
    for (const auto& submesh : mesh.submeshes) indices.insert(indices.end(), submesh.begin(), submesh.end());
    Upload(std::as_bytes(std::span(mesh.vertices)), indices, GL_STATIC_DRAW);
    Declare<Vertex>(kPosition, 3, offsetof(Vertex, position));
    Declare<Vertex>(kNormal, 3, offsetof(Vertex, normal));
    Declare<Vertex>(kUv, 2, offsetof(Vertex, uv));
    Declare<Vertex>(kColor, 4, offsetof(Vertex, color));
}

GeometryBuffer::GeometryBuffer(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices) {
    Upload(std::as_bytes(vertices), indices, GL_STREAM_DRAW);
    Declare<DrawVertex>(kPosition, 3, offsetof(DrawVertex, position));
    Declare<DrawVertex>(kUv, 2, offsetof(DrawVertex, uv));
    Declare<DrawVertex>(kColor, 4, offsetof(DrawVertex, color));
    Declare<DrawVertex>(kParams0, 4, offsetof(DrawVertex, params0));
    Declare<DrawVertex>(kParams1, 4, offsetof(DrawVertex, params1));
}

void GeometryBuffer::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(_layout.Name());
    // The offset is in bytes, so a firstIndex of 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   std::bit_cast<void*>(firstIndex * sizeof(std::uint32_t)));
}

void GeometryBuffer::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices,
                            unsigned usage) {
    glBindVertexArray(_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
    // The bound vertex array keeps this binding, which is how Draw finds the indices. It must
    // therefore be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

}  // namespace Engine
