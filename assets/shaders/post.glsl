// What the passes over a finished picture share.
uniform sampler2D source;
in vec2 vPlace;
out vec4 fragment;

float Luma(vec3 color) { return dot(color, vec3(0.3, 0.55, 0.15)); }

vec4 Texel(ivec2 offset) {
    return texelFetch(source, clamp(ivec2(gl_FragCoord.xy) + offset, ivec2(0), textureSize(source, 0) - 1), 0);
}
