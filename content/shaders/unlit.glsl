// The texture times the vertices' and the material's colour.

varying vec2 vUv;
varying vec4 vColor;

void main() {
#ifdef VERTEX
    vUv = aUv;
    vColor = _Color * aColor;
    gl_Position = ClipPosition();
#else
    fragColor = texture(_MainTex, vUv) * vColor;
#endif
}
