// Pushes the picture about. The mask's red and green give the direction, with one half for none; its blue says how
// late in the progress a place starts to move.
#include "image_effect.glsl"

uniform sampler2D _DeformTexture;
uniform vec4 _Offset;
uniform vec4 _Scale;
uniform float _Progress;
uniform float _Gradient;
uniform float _Force;  // The longest push, as a share of the picture's size.

#ifndef VERTEX
void main() {
    vec3 mask = texture(_DeformTexture, fract(vUv * _Scale.xy + _Offset.xy)).rgb;
    float edge = max(_Gradient, 1e-3);
    float amount = clamp((_Progress * (1.0 + edge) - mask.b) / edge, 0.0, 1.0);
    fragColor = texture(_MainTex, vUv - (mask.rg * 2.0 - 1.0) * _Force * amount);
}
#endif
