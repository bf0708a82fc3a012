// Calm, level water: deep where the eye looks straight down, paler further out, and clear at the horizon.
#include "lighting.glsl"

uniform vec4 _DepthGradientDeep;
uniform float _RippleSize;      // World units.
uniform float _RippleContrast;
uniform float _ShadowStrength;

varying vec3 vWorld;

#ifdef VERTEX
void main() {
    vWorld = WorldPosition();
    gl_Position = ClipPosition();
}
#else
// Close to a cosine of period 1, at a fraction of its cost.
vec2 Wave(vec2 phase) {
    vec2 slope = abs(fract(phase) * 2.0 - 1.0);
    return slope * slope * (6.0 - 4.0 * slope) - 1.0;
}

void main() {
    float steepness = normalize(uEye.xyz - vWorld).y;

    // Two sets of waves bend a third; light gathers in lines where they cancel.
    vec2 point = vWorld.xz / _RippleSize;
    vec2 swell = Wave(mat2(0.21, 0.13, -0.17, 0.29) * point + uTime * vec2(0.031, -0.023));
    vec2 chop = Wave(mat2(0.53, -0.37, 0.47, 0.61) * point + swell.yx * 0.16 + uTime * vec2(-0.052, 0.043));
    vec2 ripple = Wave(mat2(0.22, -0.31, 0.93, 1.21) * point + chop * 0.13 + swell * 0.2 + uTime * vec2(0.07, -0.05));
    float height = ripple.x + ripple.y * 0.7 + chop.x * 0.45 + swell.y * 0.35;
    float light = smoothstep(0.1, 0.3, height) * 0.35 + smoothstep(1.6, 1.75, height) * 0.9;

    vec3 shadowPosition = (uShadowMatrix * vec4(vWorld + vec3(ripple.x, 0.0, ripple.y) * 0.1, 1.0)).xyz;
    // One sample: water fills most of the screen, and the ripples already break up the edge.
    float shade = (1.0 - texture(uShadowMap, shadowPosition)) * _ShadowStrength;

    vec3 deep = _DepthGradientDeep.rgb;
    vec3 color = mix(deep, sqrt(deep), 1.0 - smoothstep(0.45, 1.0, steepness));
    color = mix(color, _Color.rgb, light * _RippleContrast * steepness * (1.0 - shade));
    color *= mix(vec3(1.0), deep * 0.5 + 0.25, shade);
    fragColor = vec4(color, smoothstep(0.08, 0.62, steepness));
}
#endif
