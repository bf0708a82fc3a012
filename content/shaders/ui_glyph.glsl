// A letter, from the atlas of distance fields. The uv is in texels.

varying vec2 vUv;
varying vec4 vColor;
flat varying vec3 vEdge;  // In the field's values: how far the letter grows, its softness, and one texel.

void main() {
#ifdef VERTEX
    vUv = aUv;
    vColor = aColor;
    vEdge = aParams0.xyz;
    gl_Position = ClipPosition();
#else
    float inside = texture(_MainTex, vUv / vec2(textureSize(_MainTex, 0))).a - 0.5;
    float pixel = length(vec4(dFdx(vUv), dFdy(vUv))) * 0.7071 * vEdge.z;
    float blur = min(max(vEdge.y, pixel * 0.7), 0.48);
    float grow = min(vEdge.x, 0.48 - blur);  // Any farther, and the quad's own edge would show.
    fragColor = vec4(vColor.rgb, vColor.a * smoothstep(-blur, blur, inside + grow));
#endif
}
