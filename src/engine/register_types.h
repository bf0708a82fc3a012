#pragma once

namespace Engine {

/// Lets content name the engine's components and assets.
void RegisterTypes();

}  // namespace Engine
