// Stands before every shader. A shader's file holds both stages: one is compiled with VERTEX defined, one without.

#ifdef VERTEX
#define varying out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;  // Meshes only.
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aParams0;  // Per-frame vertices only; each shader gives them its own meaning.
layout(location = 5) in vec4 aParams1;
#else
#define varying in
out vec4 fragColor;
#endif

// Mirrors PassUniforms.
layout(std140) uniform Pass {
    mat4 uViewProjection;  // In the screen overlay, from pixels.
    mat4 uShadowMatrix;
    vec4 uShadowTexel;     // The size of a shadow texel: x in the map's uv, y in the world.
    vec4 uEye;
    vec4 uToSun;
    vec4 uSunColor;
    vec4 uSkyColor;
    vec4 uEquatorColor;
    vec4 uGroundColor;
    vec2 uTargetSize;      // Pixels.
    float uTime;           // Seconds.
};

uniform mat4 uModel;
uniform vec4 _Color;  // The material's main colour times the draw's tint.
uniform sampler2D _MainTex;

#ifdef VERTEX
vec3 WorldPosition() {
    return (uModel * vec4(aPosition, 1.0)).xyz;
}

vec4 ClipPosition() {
    return uViewProjection * vec4(WorldPosition(), 1.0);
}
#endif
