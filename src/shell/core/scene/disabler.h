#pragma once

#include "engine/scene/component.h"

namespace Dravix::Shell {

/// Destroys its object on a platform where it is not to be shown. This build counts as Android.
class Disabler final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Disabler>& type);

    bool showOnIOS = false;
    bool showOnAndroid = false;
    bool showOnWebGL = false;

private:
    void OnWake() override;
};

}  // namespace Dravix::Shell
