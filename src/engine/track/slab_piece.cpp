/*
 * Turns the loaded description of a track or deck into a mesh to draw and a mesh to collide with.
 * Loading fills the fields and then builds both meshes through the virtual `Build`; waking hands
 * them to a new renderer and a new collider on the same object. The concrete types are defined
 * here and reach the rest of the program through their registration.
 */
#include "engine/track/slab_piece.h"

#include "engine/geometry/deck_shape.h"
#include "engine/geometry/mesh.h"
#include "engine/geometry/track_shape.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// What pieces look like unless they say otherwise: the resource "Engine/SlabSettings".
class SlabSettings final : public Asset {
public:
    static void Describe(TypeBuilder<SlabSettings>& type) { type.Field("materials", &SlabSettings::materials); }

    std::vector<std::shared_ptr<Material>> materials;
};

/// A lane along a path of straights, corners, bends, ramps, loops and gaps.
class Track final : public SlabPiece, public TrackShape {
public:
    static void Describe(TypeBuilder<Track>& type) {
        type.Base<SlabPiece>()
            .Field("width", &Track::width)
            .Field("rails", &Track::rails)
            .Field("path", &Track::path)
            .Field("startRail", &Track::startRail)
            .Field("endRail", &Track::endRail)
            .Field("style", &Track::style);
    }

private:
    // The piece is itself the shape, so the fields that were loaded are the ones that `Generate`
    // works from.
    MeshData Build(MeshUse use) const override { return Generate(*this, use); }
};

/// A level piece with any outline.
class Deck final : public SlabPiece, public DeckShape {
public:
    static void Describe(TypeBuilder<Deck>& type) {
        type.Base<SlabPiece>()
            .Field("outline", &Deck::outline)
            .Field("rails", &Deck::rails)
            .Field("open", &Deck::open)
            .Field("rounding", &Deck::rounding)
            .Field("style", &Deck::style);
    }

private:
    MeshData Build(MeshUse use) const override { return Generate(*this, use); }
};

void SlabPiece::Describe(TypeBuilder<SlabPiece>& type) {
    // Built on loading, a piece that cannot be made is reported with its file and line.
    type.Field("materials", &SlabPiece::materials)
        .Field("railBounciness", &SlabPiece::railBounciness)
        .AfterLoad(&SlabPiece::BuildMeshes);
}

// Relies on `BuildMeshes` having run: before that, both meshes are null.
void SlabPiece::OnWake() {
    auto renderer = std::make_shared<MeshRenderer>();
    renderer->mesh = _drawn;
    // The lists are not mixed: a piece that names just one material gets none of the others from
    // the settings.
    renderer->materials =
        materials.empty() ? Resources::LoadOrDefault<SlabSettings>("Engine/SlabSettings")->materials : materials;
    Owner().AddComponent(std::move(renderer));

    auto collider = std::make_shared<MeshCollider>();
    collider->mesh = _solid;
    // One number for each submesh, in the order of surface, rails and base. With the default of
    // 0.8 this is {0, 0.8, 0}.
    collider->submeshBounciness = {0, railBounciness, 0};
    Owner().AddComponent(std::move(collider));
}

void SlabPiece::BuildMeshes() {
    _drawn = std::make_shared<Mesh>(Build(MeshUse::Drawing));
    _solid = std::make_shared<Mesh>(Build(MeshUse::Collision));
}

void RegisterSlabTypes() {
    // `SlabPiece` is not in the list, as it is abstract and no object can be made of it.
    Register<SlabSettings, Track, Deck>();
}

}  // namespace Engine
