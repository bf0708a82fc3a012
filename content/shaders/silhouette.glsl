// A flat ghost of what something nearer hides: _Fill within, _Color at its rim. It is drawn lifted towards the eye by
// _Lift, so that the ground it rests on and a rail that it touches hide nothing of it: only what stands well in front.

uniform vec4 _Fill;
uniform float _Lift;  // World units.

varying float vFacing;

void main() {
#ifdef VERTEX
    vec3 world = WorldPosition();
    vec3 toEye = normalize(uEye.xyz - world);
    vFacing = max(dot(normalize(mat3(uModel) * aNormal), toEye), 0.0);
    gl_Position = uViewProjection * vec4(world + toEye * _Lift, 1.0);
#else
    fragColor = mix(_Fill, _Color, smoothstep(0.45, 0.25, vFacing));
#endif
}
