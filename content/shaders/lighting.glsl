// The sun, its shadow and the ambient light. Colours are lit as the screen shows them, which keeps pastels clean.

uniform highp sampler2DShadow uShadowMap;

vec3 Ambient(vec3 normal) {
    return mix(uEquatorColor.rgb, normal.y > 0.0 ? uSkyColor.rgb : uGroundColor.rgb, abs(normal.y));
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
// 0 in full shadow, 1 in the sun. `softness` is in texels.
float SunVisibility(vec3 position, float softness) {
    vec2 a = vec2(0.92, 0.38) * uShadowTexel.x * softness;
    vec2 b = vec2(-a.y, a.x);
    return 0.25 * (texture(uShadowMap, vec3(position.xy + a, position.z)) +
                   texture(uShadowMap, vec3(position.xy - a, position.z)) +
                   texture(uShadowMap, vec3(position.xy + b, position.z)) +
                   texture(uShadowMap, vec3(position.xy - b, position.z)));
}
#endif
