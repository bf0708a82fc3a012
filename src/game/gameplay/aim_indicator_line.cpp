/*
 * Spreads the points of a line renderer from the start of the aim towards its end. Initialize
 * needs the renderer found in OnWake, and must run before AimUpdate, which only moves the points
 * that Initialize made.
 */
#include "game/gameplay/aim_indicator_line.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/scene/scene_object.h"

namespace Game {

using namespace Engine;

void AimIndicatorLine::Describe(TypeBuilder<AimIndicatorLine>& type) {
    type.Field("pointDistance", &AimIndicatorLine::pointDistance);
}

void AimIndicatorLine::Initialize(float maxLength) {
    MaxLength = maxLength;
    // Rounds down: a length of 3 with points 0.5 apart gives 6. A length or distance of zero or
    // less gives no points, and avoids the division.
    PointCount = maxLength > 0 && pointDistance > 0 ? static_cast<int>(maxLength / pointDistance) : 0;
    _line->points.resize(PointCount);
}

void AimIndicatorLine::AimUpdate(Vector3 start, Vector3 end, float fill01) {
    if (fill01 < 0.01f) return;
    GetTransform().SetPosition(start);
    const Vector3 reach = Normalized(end - start) * MaxLength;
    for (int k = 0; k < PointCount; ++k) {
        // The share stays below 1: with 6 points the last one lies at 5/6 of the reach.
        _line->points.at(k) = start + reach * (static_cast<float>(k) / static_cast<float>(PointCount));
    }
}

void AimIndicatorLine::OnWake() {
    _line = &Owner().RequireComponent<LineRenderer>();
}

}  // namespace Game
