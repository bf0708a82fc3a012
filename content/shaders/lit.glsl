// Flat colour under the sun and the ambient light.
#include "matte.glsl"

void main() {
#ifdef VERTEX
    LightVertex();
#else
    fragColor = LitColor();
#endif
}
