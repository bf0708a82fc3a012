// A UI shape, from its signed distance. The uv is the position from the shape's middle, in canvas units.

varying vec2 vPoint;
varying vec4 vColor;
flat varying vec4 vFigure;  // Half the width and height, the corner radius, the ImageShape.
flat varying vec3 vEdge;    // The softness, the inset, the width of a ring (0: solid).

#ifdef VERTEX
void main() {
    vPoint = aUv;
    vColor = aColor;
    vFigure = aParams0;
    vEdge = aParams1.xyz;
    gl_Position = ClipPosition();
}
#else
const float kTriangle = 2.0;
const float kArrow = 3.0;
const float kHeadLength = 0.85;  // These two in widths of the arrow.
const float kShaftWidth = 0.44;

float Box(vec2 point, vec2 halfSize, float radius) {
    vec2 beyond = abs(point) - halfSize + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

// It points up, and its base lies on y = 0.
float Triangle(vec2 point, float halfWidth, float height, float radius) {
    // Rounding shrinks it about the middle of its inner circle, and then grows it evenly.
    float inner = halfWidth * height / (halfWidth + length(vec2(halfWidth, height)));
    radius = min(radius, inner * 0.99);
    vec2 size = vec2(halfWidth, height) * (1.0 - radius / inner);
    vec2 fromCorner = vec2(abs(point.x) - size.x, point.y - radius);
    vec2 side = vec2(-size.x, size.y);
    float toSide = length(fromCorner - side * clamp(dot(fromCorner, side) / dot(side, side), 0.0, 1.0));
    float toBase = length(vec2(max(fromCorner.x, 0.0), fromCorner.y));
    bool inside = fromCorner.y > 0.0 && dot(fromCorner, size.yx) < 0.0;
    return min(toSide, toBase) * (inside ? -1.0 : 1.0) - radius;
}

float Distance() {
    vec2 halfSize = vFigure.xy;
    if (vFigure.w < kTriangle) return Box(vPoint, halfSize, vFigure.z);

    float head = 2.0 * (vFigure.w < kArrow ? halfSize.y : min(halfSize.x * kHeadLength, halfSize.y));
    float toHead = Triangle(vPoint - vec2(0.0, halfSize.y - head), halfSize.x, head, vFigure.z);
    if (vFigure.w < kArrow) return toHead;

    // The shaft reaches into the head, so that an outline does not run between them.
    vec2 shaft = vec2(halfSize.x * kShaftWidth, halfSize.y - head / 4.0);
    return min(toHead, Box(vPoint + vec2(0.0, head / 4.0), shaft, min(shaft.x, shaft.y)));
}

void main() {
    float outside = Distance() + vEdge.y;
    float pixel = length(vec4(dFdx(vPoint), dFdy(vPoint))) * 0.7071;
    if (vEdge.z > 0.0) outside = max(outside, -outside - vEdge.z);
    float blur = max(vEdge.x, pixel * 0.75);
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(-blur, blur, outside)));
}
#endif
