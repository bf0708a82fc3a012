// A ring that bends the picture like a lens. Lengths are shares of the picture's height.
#include "image_effect.glsl"

uniform vec4 _Origin;     // In the picture's uv.
uniform float _Progress;  // The ring's radius.
uniform float _Width;
uniform float _Force;

#ifndef VERTEX
void main() {
    vec2 aspect = vec2(uTargetSize.x / uTargetSize.y, 1.0);
    vec2 outward = (vUv - _Origin.xy) * aspect;
    float radius = length(outward);
    float ring = 1.0 - smoothstep(0.0, max(_Width, 1e-4), abs(radius - _Progress));
    float push = min(ring * _Force, min(radius, _Progress));
    fragColor = texture(_MainTex, vUv - outward / max(radius, 1e-4) * push / aspect);
}
#endif
