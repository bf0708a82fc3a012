/*
 * Describes the light's colour and shadow distance for reflection.
 */
#include "engine/render/sun.h"

#include "engine/reflect/type_builder.h"

namespace Engine {

void Sun::Describe(TypeBuilder<Sun>& type) {
    type.Field("color", &Sun::color).Field("shadowDistance", &Sun::shadowDistance);
}

}  // namespace Engine
