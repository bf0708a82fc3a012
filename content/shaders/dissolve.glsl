// Replaces the picture by a colour, first where the mask is darkest.
#include "image_effect.glsl"

uniform sampler2D _Mask;
uniform vec4 _DissolveColor;
uniform vec4 _Offset;
uniform vec4 _Scale;
uniform float _Progress;  // 0 leaves the picture whole, 1 leaves nothing of it.
uniform float _Gradient;  // The width of the soft edge, in the mask's values.

#ifndef VERTEX
void main() {
    float mask = texture(_Mask, fract(vUv * _Scale.xy + _Offset.xy)).r;
    float edge = max(_Gradient, 1e-3);
    float gone = clamp((_Progress * (1.0 + edge) - mask) / edge, 0.0, 1.0);
    fragColor = mix(texture(_MainTex, vUv), _DissolveColor, gone);
}
#endif
