#pragma once

#include "engine/ui/ui_component.h"

namespace Engine {

/// Fades or locks its object and all below it. Groups within groups multiply.
class CanvasGroup final : public UiComponent {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    void Affect(UiState& state) const override;

    float alpha = 1;
    bool interactable = true;    ///< Off: its buttons and views do not answer, but still stop a finger.
    bool blocksRaycasts = true;  ///< Off: fingers pass through. Being faded out does not let them.
};

}  // namespace Engine
