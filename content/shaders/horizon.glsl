// A band of haze behind everything. It lies on the screen, whatever its sprite's place, so it suits every camera.

uniform float _Bottom;  // Where the haze begins, as a share of the screen's height.

varying float vHeight;

void main() {
#ifdef VERTEX
    vHeight = aUv.y;
    gl_Position = vec4(vec2(aUv.x, mix(_Bottom, 1.0, aUv.y)) * 2.0 - 1.0, 0.99999, 1.0);
#else
    fragColor = vec4(_Color.rgb, _Color.a * smoothstep(0.0, 1.0, vHeight));
#endif
}
