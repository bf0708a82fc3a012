// What the matte shaders share. They light vertices, not pixels, which a software rasteriser does far faster.
#include "lighting.glsl"

uniform vec4 _EmissionColor;

varying vec4 vShaded;
varying vec3 vSunlit;
varying vec3 vShadowPosition;

#ifdef VERTEX
void LightVertex() {
    vec3 normal = WorldNormal();
    vec4 albedo = _Color * aColor;
    vShaded = vec4(InShade(albedo.rgb, normal) + _EmissionColor.rgb, albedo.a);
    vSunlit = albedo.rgb * Sunlight(normal);
    vShadowPosition = ShadowPosition(WorldPosition(), normal);
    gl_Position = ClipPosition();
}
#else
vec4 LitColor() {
    return vec4(vShaded.rgb + vSunlit * SunVisibility(vShadowPosition), vShaded.a);
}
#endif
