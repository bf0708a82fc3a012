// The vertex stage of a shader that redraws a whole picture, which it finds in _MainTex.

varying vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = ClipPosition();
}
#endif
