#pragma once

#include <string>

namespace Dravix::Shell {

/// Describes one of the studio's packages to the build.
class QZPSettings {
public:
    virtual ~QZPSettings() = default;

    /// The build symbol that switches the package on.
    virtual std::string GetBuildFlagName() const = 0;
};

}  // namespace Dravix::Shell
