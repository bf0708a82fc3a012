#pragma once

#include "platform/desktop/desktop_device.h"
#include "shell/core/register_types.h"
#include "shell/services/register_types.h"
#include "support/engine_test.h"

namespace Testing {

/// A run with the Shell's types, on a store install. For the tests of the services and of the layers on them.
class ServicesTest : public EngineTest {
protected:
    void Configure() override {
        Dravix::Shell::RegisterCoreTypes();
        Dravix::Shell::RegisterServiceTypes();
        device = &Platform::DesktopDevice::Provide();
    }

    Platform::DesktopDevice* device = nullptr;  ///< Each run has a new one.
};

}  // namespace Testing
