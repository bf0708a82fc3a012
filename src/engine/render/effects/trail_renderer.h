#pragma once

#include <deque>
#include <memory>

#include "engine/animation/gradient.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Draws a tapering ribbon along the way that its object has just come. While disabled it neither draws nor follows.
class TrailRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    /// Forgets the way so far. Call it after a jump that should leave no streak.
    void Clear() { _marks.clear(); }

    void OnDraw(DrawList& list, const View& view) override;

    Gradient gradient;  ///< From the object to the tail.
    float time = 0.4f;  ///< Seconds for which a place stays part of the trail.
    float width = 1;    ///< At the object.
    std::shared_ptr<Material> material = Material::Transparent();

private:
    struct Mark {
        Vector3 position;
        double time;
    };

    void OnLateUpdate() override;

    std::deque<Mark> _marks;  ///< The newest first.
};

}  // namespace Engine
