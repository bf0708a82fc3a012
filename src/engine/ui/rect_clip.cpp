/*
 * Narrows the state's clip to this object's world bounds, so that nested clips leave only their
 * overlap.
 */
#include "engine/ui/rect_clip.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void RectClip::Describe(TypeBuilder<RectClip>& type) {
    type.Base<UiComponent>();
}

void RectClip::Affect(UiState& state) const {
    Rect clip = GetRectTransform().WorldBounds();
    if (state.clip) {
        clip.min = glm::max(clip.min, state.clip->min);
        // Clips of 0 to 100 and 150 to 200 give an empty 150 to 150, not an inverted one.
        clip.max = glm::max(clip.min, glm::min(clip.max, state.clip->max));
    }
    state.clip = clip;
}

}  // namespace Engine
