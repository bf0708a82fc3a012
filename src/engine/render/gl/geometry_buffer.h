#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gl/gl_object.h"

namespace Engine {

struct DrawVertex;
struct MeshData;

/// Triangles in the graphics device's memory.
class GeometryBuffer {
public:
    /// A mesh, with the indices of its submeshes one after the other.
    explicit GeometryBuffer(const MeshData& mesh);

    /// The vertices of one pass.
    GeometryBuffer(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices);

    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, unsigned usage);

    GlObject _layout{GlObject::Kind::VertexArray};
    GlObject _vertices{GlObject::Kind::Buffer};
    GlObject _indices{GlObject::Kind::Buffer};
};

}  // namespace Engine
