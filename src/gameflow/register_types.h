#pragma once

namespace Dravix::GameFlow {

/// Lets content name the flow, its graph and its button.
void RegisterTypes();

}  // namespace Dravix::GameFlow
