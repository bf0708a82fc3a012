// Cuts each particle's shape out of its quad. aParams0: x is the ParticleShape, y the share of its life that is spent.

varying vec2 vPoint;  // From -1 to 1.
varying vec4 vColor;
varying vec2 vParticle;

#ifdef VERTEX
void main() {
    vPoint = aUv * 2.0 - 1.0;
    vColor = _Color * aColor;
    vParticle = aParams0.xy;
    gl_Position = ClipPosition();
}
#else
const int kRectangle = 0, kDisc = 1, kSoftDisc = 2, kRing = 3, kStar = 4, kSparkle = 5, kCoin = 6;

// The distance to a plump star with five round tips.
float Star(vec2 point) {
    const float kSector = 1.256637;
    float angle = abs(mod(atan(point.x, point.y + 1e-6) + kSector / 2.0, kSector) - kSector / 2.0);
    vec2 fromTip = length(point) * vec2(sin(angle), cos(angle)) - vec2(0.0, 0.82);
    vec2 edge = 0.40 * vec2(sin(kSector / 2.0), cos(kSector / 2.0)) - vec2(0.0, 0.82);
    float away = length(fromTip - edge * clamp(dot(fromTip, edge) / dot(edge, edge), 0.0, 1.0));
    return away * sign(edge.x * fromTip.y - edge.y * fromTip.x) - 0.12;
}

void main() {
    int shape = int(vParticle.x + 0.5);
    float radius = length(vPoint);
    float pixel = max(length(fwidth(vPoint)) * 0.7, 1e-4);
    float outside = radius - 0.92;
    fragColor = vColor;

    if (shape == kRectangle) {
        vec2 beyond = abs(vPoint) - vec2(0.85, 0.5);
        outside = max(beyond.x, beyond.y);
    } else if (shape == kSoftDisc) {
        fragColor.a *= 1.0 - smoothstep(0.0, 0.92, radius);
    } else if (shape == kRing) {
        float halfWidth = mix(0.11, 0.012, sqrt(vParticle.y));
        outside = abs(outside + halfWidth) - halfWidth;
    } else if (shape == kStar) {
        outside = Star(vPoint);
    } else if (shape == kSparkle) {
        // What four circles around the corners leave of the quad.
        outside = max(1.2 - distance(abs(vPoint), vec2(1.18)), outside);
    } else if (shape == kCoin) {
        float face = smoothstep(pixel, -pixel, radius - 0.68) * smoothstep(-pixel, pixel, Star(vPoint * 1.8) / 1.8);
        fragColor.rgb *= mix(vec3(1.0), vec3(0.98, 0.80, 0.50), face);
    }
    fragColor.a *= clamp(0.5 - outside / pixel, 0.0, 1.0);
}
#endif
