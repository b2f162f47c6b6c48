// The first pass of both kinds of anti-aliasing. Red marks an edge on a pixel's left, green one below it.
// Pixels with no edge on any side are dropped.
#include "post.glsl"

const float kLeastContrast = 0.07;

float Contrast(vec3 a, vec3 b) {
    vec3 difference = abs(a - b);
    return max(max(difference.r, difference.g), difference.b);
}

void main() {
    vec3 here = Texel(ivec2(0)).rgb;
    vec2 before = vec2(Contrast(here, Texel(ivec2(-1, 0)).rgb), Contrast(here, Texel(ivec2(0, -1)).rgb));
    vec2 after = vec2(Contrast(here, Texel(ivec2(1, 0)).rgb), Contrast(here, Texel(ivec2(0, 1)).rgb));
    // An edge beside a much stronger one goes unnoticed, and would only cut that one's line short.
    float strongest = max(max(before.x, before.y), max(after.x, after.y));
    if (strongest < kLeastContrast) discard;
    fragment = vec4(step(max(kLeastContrast, strongest * 0.5), before), 0.0, 1.0);
}
