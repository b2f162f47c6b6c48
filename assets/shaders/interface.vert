layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 aUvAndEdge;
layout(location = 2) in vec4 aColor;

out vec2 vUv;
flat out vec2 vEdge;
out vec4 vColor;

void main() {
    gl_Position = aPosition;
    vUv = aUvAndEdge.xy;
    vEdge = aUvAndEdge.zw;
    vColor = aColor;
}
