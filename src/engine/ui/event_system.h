#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Engine {

/// Overrides how the UI reads fingers, for as long as it is the one enabled last. A scene needs none.
class EventSystem final : public Component {
public:
    static void Describe(TypeBuilder<EventSystem>& type);

    /// That of the event system in force, if there is one.
    static std::optional<float> DragThreshold();

    int pixelDragThreshold = 10;  ///< How far a finger may slip and still click.

private:
    void OnEnable() override;
};

}  // namespace Engine
