#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/reflect/describe.h"

namespace Engine {

/// Data that stands outside the scenes and is shared by all who use it, through a `std::shared_ptr`: a material,
/// a mesh, a palette, a service's settings. Changes to it last for the run and are never written back.
class Asset : public Object {
public:
    std::string name;  ///< The last piece of its resource path. Empty for one made in code or written in place.
};

}  // namespace Engine
