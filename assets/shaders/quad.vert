#include "view.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 shape;

out vec2 vCorner;
out vec4 vColor;
flat out vec4 vShape;  // 1 / the hole's width and height, softness, outline

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    vCorner = corner;
    vColor = color;
    vShape = vec4(shape.x > 0.0 ? 1.0 / max(shape.xy, 0.004) : vec2(0.0), shape.z, shape.w * 255.0);
}
