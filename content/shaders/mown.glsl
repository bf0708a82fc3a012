// A lit playing surface with stripes across its v direction.
#include "matte.glsl"

uniform float _StripeWidth;     // In uv, which on a track is world units.
uniform float _StripeContrast;  // How much darker every other stripe is.
uniform float _SlopeShade;      // How much darker a slope is, for each unit of its sine.

varying float vStripe;

void main() {
#ifdef VERTEX
    LightVertex();
    // Under a high sun a ramp is as bright as level ground, and a player could not see it.
    vShaded.rgb *= 1.0 - _SlopeShade * min(length(WorldNormal().xz), 0.4);
    vStripe = aUv.y / _StripeWidth;
#else
    float fromEdge = abs(fract(vStripe * 0.5 + 0.25) * 2.0 - 1.0) - 0.5;
    float dark = clamp(fromEdge / max(fwidth(vStripe), 1e-4) + 0.5, 0.0, 1.0);
    fragColor = LitColor() * vec4(vec3(1.0 - dark * _StripeContrast), 1.0);
#endif
}
