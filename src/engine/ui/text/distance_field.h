#pragma once

#include "engine/render/bitmap.h"

namespace Engine {

/// Turns an alpha bitmap of how much a shape covers each pixel into one of the distance from its edge: 0.5 on the
/// edge, and 0 and 1 at `spread` pixels outside and inside. It takes time in proportion to the pixels.
void ToDistanceField(Bitmap& coverage, int spread);

}  // namespace Engine
