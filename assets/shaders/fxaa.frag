// Fast approximate anti-aliasing: where the brightness steps, blur along the step.
#include "post.glsl"

void main() {
    vec3 middle = Texel(ivec2(0)).rgb;
    vec4 around = vec4(Luma(Texel(ivec2(-1, -1)).rgb), Luma(Texel(ivec2(1, -1)).rgb), Luma(Texel(ivec2(-1, 1)).rgb),
                       Luma(Texel(ivec2(1, 1)).rgb));
    vec2 slope = vec2(dot(around, vec4(-1.0, 1.0, -1.0, 1.0)), dot(around, vec4(-1.0, -1.0, 1.0, 1.0)));
    float steepness = max(abs(slope.x), abs(slope.y));

    // The nearer an edge is to level or upright, the longer its stairs, and the farther the blur must reach.
    float reach = 0.3 / max(min(abs(slope.x), abs(slope.y)), steepness * 0.22 + 1e-4);
    vec2 along = vec2(-slope.y, slope.x) * reach / vec2(textureSize(source, 0));
    vec3 blurred = 0.5 * (textureLod(source, vPlace + along, 0.0).rgb + textureLod(source, vPlace - along, 0.0).rgb);
    fragment = vec4(mix(middle, blurred, 0.8 * smoothstep(0.03, 0.08, steepness)), 1.0);
}
