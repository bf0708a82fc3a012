// Smears the picture along the lines that run out from a centre.
#include "image_effect.glsl"

uniform vec4 _Center;          // In the picture's uv.
uniform float _Progress;       // The length of the smear, in pixels.
uniform float _ScreenDensity;  // Pixels to an inch. The smear grows to its length over the inch around the centre.

#ifndef VERTEX
const int kSamples = 12;

void main() {
    vec2 outward = (vUv - _Center.xy) * uTargetSize;
    vec2 smear = outward / max(length(outward), _ScreenDensity) * _Progress / uTargetSize;
    vec4 sum = vec4(0.0);
    for (int i = 0; i < kSamples; ++i) sum += texture(_MainTex, vUv - smear * float(i) / float(kSamples - 1));
    fragColor = sum / float(kSamples);
}
#endif
