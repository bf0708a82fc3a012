// Only a shape: for the shadow map and for depth masks.

void main() {
#ifdef VERTEX
    gl_Position = ClipPosition();
#else
    fragColor = vec4(0.0);
#endif
}
