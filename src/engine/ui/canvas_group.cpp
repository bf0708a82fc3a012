/*
 * Folds a group's alpha and its two switches into the state that is handed down the tree.
 */
#include "engine/ui/canvas_group.h"

#include "engine/reflect/type_builder.h"

namespace Engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Base<UiComponent>()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void CanvasGroup::Affect(UiState& state) const {
    // Nested groups at 0.5 leave 0.25. The switches below can only turn off, so an inner group
    // cannot unlock an outer one.
    state.tint.a *= Clamp01(alpha);
    state.interactable &= interactable;
    state.blocksRaycasts &= blocksRaycasts;
}

}  // namespace Engine
