#pragma once

#include "shell/core/singletons/qzp_settings.h"

namespace Dravix::Shop {

/// Describes the shop package to the build.
class ShopQZPSettings final : public Shell::QZPSettings {
public:
    std::string GetBuildFlagName() const override { return "QZP_SHOP"; }
};

}  // namespace Dravix::Shop
