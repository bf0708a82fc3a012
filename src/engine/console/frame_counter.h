#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Text;
}

namespace Engine::Console {

/// Shows the frames a second, averaged over the last half second.
class FrameCounter final : public Component {
public:
    static void Describe(TypeBuilder<FrameCounter>& type);

    Ref<Text> label;

private:
    void OnUpdate() override;

    int _frames = 0;
    double _since = 0;  ///< Real time.
};

}  // namespace Engine::Console
