/*
 * Sizes, places and turns the arrow each time AimUpdate is called. Both images share one height
 * rule: the outline gets the full length and the inside a share of it.
 */
#include "game/gameplay/aim_indicator.h"

#include "engine/physics/physics.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Game {

using namespace Engine;

void AimIndicator::Describe(TypeBuilder<AimIndicator>& type) {
    type.Field("outlineImage", &AimIndicator::outlineImage)
        .Field("insideImage", &AimIndicator::insideImage)
        .Field("baseSize", &AimIndicator::baseSize)
        .Field("MaxLength", &AimIndicator::MaxLength)
        .Method("Hide", &AimIndicator::Hide);
}

void AimIndicator::AimUpdate(Vector3 start, Vector3 end, float fill01) {
    // A fill below 0.01 changes nothing, so the arrow keeps its last place, heading and heights.
    if (fill01 < 0.01f) return;
    GetTransform().SetPosition(start);
    SetHeight(*insideImage, MaxLength * fill01);
    SetHeight(*outlineImage, MaxLength);

    Vector3 heading = Normalized(end - start);
    // Looks for ground under the arrow's tip, from 10 units above it, so that a rising slope is
    // hit from outside.
    const auto ground = Physics::Raycast(start + heading * MaxLength + kUp * 10.0f, -kUp);
    // Only ground higher than the start tilts the arrow. Downhill or over a gap it keeps the
    // straight heading.
    if (ground && ground->point.y > start.y) heading = Normalized(ground->point - start) + kUp * 0.1f;
    // Each call takes 0.4 of the remaining turn, so about 0.6 * 0.6 = 0.36 of it is left after two
    // calls. The pace follows the number of calls, not the time.
    GetTransform().SetRotation(Lerp(GetTransform().Rotation(), LookRotation(heading), LOOK_AT_LERP_TIME));
}

void AimIndicator::Hide() {
    SetHeight(*insideImage, 0);
    SetHeight(*outlineImage, 0);
}

void AimIndicator::OnStart() {
    SetHeight(*insideImage, MaxLength);
    SetHeight(*outlineImage, MaxLength);
}

void AimIndicator::SetHeight(const Image& image, float size) const {
    RectTransform& rectangle = RectTransform::Of(image.Owner());
    rectangle.SetSizeDelta({rectangle.SizeDelta().x, baseSize * size});
}

}  // namespace Game
