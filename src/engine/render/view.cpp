/*
 * Multiplies the projection by the inverse of the eye's own placement.
 */
#include "engine/render/view.h"

#include <glm/matrix.hpp>

namespace Engine {

Matrix4 View::ViewProjection() const {
    return projection * glm::inverse(Compose(position, rotation, Vector3(1)));
}

}  // namespace Engine
