// Lit for each pixel, with a highlight and a bright rim: for small things that should catch the eye.
#include "lighting.glsl"

uniform vec4 _EmissionColor;
uniform float _Gloss;
uniform float _Rim;

varying vec4 vAlbedo;
varying vec3 vNormal;
varying vec3 vToEye;
varying vec3 vShadowPosition;

void main() {
#ifdef VERTEX
    vAlbedo = _Color * aColor;
    vNormal = WorldNormal();
    vToEye = uEye.xyz - WorldPosition();
    vShadowPosition = ShadowPosition(WorldPosition(), vNormal);
    gl_Position = ClipPosition();
#else
    vec3 normal = normalize(vNormal);
    vec3 toEye = normalize(vToEye);
    float sun = SunVisibility(vShadowPosition);
    float highlight = smoothstep(0.93, 0.99, dot(normal, normalize(toEye + uToSun.xyz))) * sun;
    float edge = 1.0 - max(dot(normal, toEye), 0.0);
    vec3 color = InShade(vAlbedo.rgb, normal) + vAlbedo.rgb * Sunlight(normal) * sun + _EmissionColor.rgb;
    fragColor = vec4(color + highlight * _Gloss + uSkyColor.rgb * edge * edge * edge * _Rim, vAlbedo.a);
#endif
}
