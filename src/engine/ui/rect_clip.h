#pragma once

#include "engine/ui/ui_component.h"

namespace Engine {

/// On a screen canvas, hides what lies outside its rectangle from the eye and from fingers.
class RectClip final : public UiComponent {
public:
    static void Describe(TypeBuilder<RectClip>& type);

    void Affect(UiState& state) const override;
};

}  // namespace Engine
