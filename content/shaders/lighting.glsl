// The sun, its shadow and the ambient light. Colours are lit as the screen shows them, which keeps pastels clean.

uniform highp sampler2DShadow uShadowMap;

vec3 Ambient(vec3 normal) {
    return mix(uEquatorColor.rgb, normal.y > 0.0 ? uSkyColor.rgb : uGroundColor.rgb, abs(normal.y));
}

// Shade keeps more of a colour's strongest channels, as light that has bounced off it does. Else pastels turn grey.
vec3 InShade(vec3 albedo, vec3 normal) {
    vec3 hue = albedo / max(max(albedo.r, albedo.g), max(albedo.b, 1e-3));
    return albedo * Ambient(normal) * mix(vec3(1.0), hue * 1.12, 0.65 * (1.0 - max(normal.y, 0.0)));
}

vec3 Sunlight(vec3 normal) {
    return uSunColor.rgb * max(dot(normal, uToSun.xyz), 0.0);
}

#ifdef VERTEX
// Cofactors keep normals upright under uneven scale.
vec3 WorldNormal() {
    vec3 x = uModel[0].xyz, y = uModel[1].xyz, z = uModel[2].xyz;
    return normalize(mat3(cross(y, z), cross(z, x), cross(x, y)) * aNormal * sign(dot(cross(x, y), z)));
}

// The step along the normal keeps a surface from shadowing itself.
vec3 ShadowPosition(vec3 world, vec3 normal) {
    return (uShadowMatrix * vec4(world + normal * uShadowTexel.y * 1.5, 1.0)).xyz;
}
#else
// 0 in full shadow, 1 in the sun.
float SunVisibility(vec3 position) {
    vec2 a = vec2(0.62 * uShadowTexel.x);
    vec2 b = vec2(-a.y, a.x);
    return 0.25 * (texture(uShadowMap, vec3(position.xy + a, position.z)) +
                   texture(uShadowMap, vec3(position.xy - a, position.z)) +
                   texture(uShadowMap, vec3(position.xy + b, position.z)) +
                   texture(uShadowMap, vec3(position.xy - b, position.z)));
}
#endif
