/*
 * Describes the sorting order, which derived types take over through `Base<Renderer>`.
 */
#include "engine/render/renderer.h"

#include "engine/reflect/type_builder.h"

namespace Engine {

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("sortingOrder", &Renderer::sortingOrder);
}

}  // namespace Engine
