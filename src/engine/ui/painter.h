#pragma once

#include <memory>
#include <optional>

#include "engine/ui/ui_component.h"

namespace Engine {

class DrawList;
class Material;
class Texture;

enum class UiShader { Picture, Shape, Glyph };

/// A material for each `UiShader`.
struct UiMaterials {
    explicit UiMaterials(bool depthTest);

    std::shared_ptr<Material> byShader[3];
};

/// An upright rectangle in the space of the object that is painted.
struct UiQuad {
    Rect area;
    Rect uv{{0, 0}, {1, 1}};
    Color top = kWhite;
    Color bottom = kWhite;
    Vector4 params0{};  ///< Each shader says what these mean to it.
    Vector4 params1{};
};

/// Takes one object's quads to the draw list, tinted and clipped. They go in as world positions, so that the quads of
/// neighbouring objects join in one draw. Given the `screen`, in the list's positions, a plain opaque quad over all of
/// it covers what came before it in the list.
class Painter {
public:
    Painter(DrawList& list, const UiMaterials& materials, const UiState& state, const Matrix4& localToWorld,
            std::optional<Rect> screen = std::nullopt)
        : _list(list), _materials(materials), _state(state), _localToWorld(localToWorld), _screen(screen) {}

    void Add(const UiQuad& quad, UiShader shader, const Texture* texture = nullptr);

private:
    DrawList& _list;
    const UiMaterials& _materials;
    const UiState& _state;
    const Matrix4& _localToWorld;
    std::optional<Rect> _screen;
};

}  // namespace Engine
