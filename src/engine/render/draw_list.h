#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

class Material;
class Mesh;
class Texture;

/// A vertex that is made anew for each frame.
struct DrawVertex {
    Vector3 position{};
    Vector2 uv{};
    Color color = kWhite;
    Vector4 params0{};  ///< `aParams0` and `aParams1` in the shader, which gives them their meaning.
    Vector4 params1{};
};

/// How some triangles are drawn. What it points at must live until the frame has been drawn.
struct DrawStyle {
    const Material* material = nullptr;  ///< Null draws nothing.
    Matrix4 matrix{};                    ///< Into the world; in the overlay, into pixels from the bottom left.
    const Texture* texture = nullptr;    ///< `_MainTex`, in place of the material's.
    Color tint = kWhite;                 ///< Multiplies the material's main colour.
    std::optional<Rect> scissor{};       ///< Pixels; nothing is drawn outside.
    bool castsShadow = false;            ///< Meshes only.

    bool operator==(const DrawStyle&) const = default;
};

/// What renderers want drawn in one pass. Per-frame vertices are copied, and those that follow each other in the
/// same style become one draw.
class DrawList {
public:
    /// Decides the order of the draws within one render queue.
    struct SortKey {
        int order = 0;
        float distance = 0;  ///< From the eye. It counts only in the transparent queues, farthest first.

        bool operator==(const SortKey&) const = default;
    };

    struct Draw {
        DrawStyle style;
        SortKey key;
        std::shared_ptr<const Mesh> mesh;  ///< Null: the indices are the list's own.
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    void AddMesh(const std::shared_ptr<const Mesh>& mesh, std::size_t submesh, const DrawStyle& style);
    void AddTriangles(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
                      const DrawStyle& style);

    /// Four vertices to a quad, clockwise.
    void AddQuads(std::span<const DrawVertex> vertices, const DrawStyle& style);

    /// An upright rectangle at z = 0.
    void AddRect(const Rect& area, const Rect& uv, const DrawStyle& style);

    /// A mesh that another list draws, in another material.
    void AddCopy(Draw draw, const Material& material);

    /// Forgets all that was added before, because what comes next hides it and whatever lies behind the list.
    void CoverAllBefore();
    bool IsOpaque() const { return _isOpaque; }

    /// Applies to all that is added from now on. The frame sets it for each renderer.
    void SetSortKey(SortKey key) { _key = key; }

    /// By render queue, then by sort key. Equal draws keep their order.
    void SortByQueue();

    const std::vector<Draw>& Draws() const { return _draws; }
    const std::vector<DrawVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }

private:
    SortKey _key;
    std::vector<Draw> _draws;
    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    bool _isOpaque = false;
};

/// The uv of a whole texture.
inline const Rect kWholeTexture{{0, 0}, {1, 1}};

}  // namespace Engine
