#pragma once

#include "engine/console/view_builder.h"

namespace Engine::Console {

/// Every registered `Command` under its menu path. One without variables runs when it is pressed; one with variables
/// opens a `CommandView`.
class CommandMenu final : public ViewBuilder {
public:
    CommandMenu();

    std::string Title() const override { return "Commands"; }
};

}  // namespace Engine::Console
