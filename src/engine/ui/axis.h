#pragma once

#include "engine/core/enum_names.h"

namespace Engine {

/// Its number is the index of that axis in a vector.
enum class Axis { Horizontal, Vertical };
inline EnumNames<Axis> NamesOf(Axis) {
    return {"Horizontal", "Vertical"};
}

}  // namespace Engine
