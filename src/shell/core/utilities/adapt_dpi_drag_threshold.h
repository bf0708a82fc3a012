#pragma once

#include "engine/scene/component.h"

namespace Dravix::Shell {

/// Scales the drag threshold of the `EventSystem` on its object to the screen's pixel density.
class AdaptDpiDragThreshold final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AdaptDpiDragThreshold>& type);

    void UpdatePixelDrag(float screenDpi);

    int referenceDpi = 100;
    float referencePixelDrag = 8;  ///< The threshold on a screen of the reference density.

private:
    void OnWake() override;
};

}  // namespace Dravix::Shell
