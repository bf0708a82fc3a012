/*
 * Collects what UI components impose on an object by passing one UiState through the enabled ones
 * on it and its ancestors.
 */
#include "engine/ui/ui_component.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void UiState::Enter(const SceneObject& object) {
    for (const UiComponent* component : object.GetComponents<UiComponent>()) {
        if (component->Enabled()) component->Affect(*this);
    }
}

void UiComponent::Describe(TypeBuilder<UiComponent>& type) {
    type.AfterLoad(&UiComponent::GetRectTransform);  // The objects below are then placed in it.
}

RectTransform& UiComponent::GetRectTransform() const {
    // Looked up at the first call and then kept.
    if (!_rectTransform) _rectTransform = &RectTransform::Of(Owner());
    return *_rectTransform;
}

bool UiComponent::IsInteractable() const {
    UiState state;
    // Runs from the object up to the root, so Affect meets the state of what lies below, not
    // above.
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) state.Enter(*object);
    return IsActiveAndEnabled() && state.interactable;
}

}  // namespace Engine
