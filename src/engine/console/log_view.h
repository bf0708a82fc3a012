#pragma once

#include <array>
#include <cstdint>

#include "engine/console/view_builder.h"

namespace Engine::Console {

/// The captured log, the newest line first, below a switch for each level.
class LogView final : public ViewBuilder {
public:
    std::string Title() const override { return "Log"; }
    void Refresh() override;

private:
    void Rebuild();

    std::array<bool, 3> _shown{true, true, true};  ///< By `LogLevel`.
    std::uint64_t _builtVersion = 0;
};

}  // namespace Engine::Console
