// Morphological anti-aliasing, second pass: follows each edge to its ends, and works out how far the true outline
// lies from the pixels' border.
// Red and green are what this pixel takes from its left and lower neighbours; blue and alpha what they take from it.
#include "post.glsl"

const int kLongestSearch = 10;

// Walks one way along an edge. Gives the pixels passed, and the side to which the outline turns at the end:
// 1 for this pixel's, -1 for the neighbour's.
vec2 FindEnd(ivec2 stride, ivec2 toNeighbour, bool searching) {
    vec2 ownChannel = vec2(-toNeighbour);
    ivec2 toBorder = max(stride, 0);  // an edge is stored with the pixel after it
    int passed = 0;
    while (searching && passed < kLongestSearch) {
        ivec2 at = stride * passed;
        float mine = dot(Texel(at + toBorder).rg, ownChannel.yx);
        float theirs = dot(Texel(at + toBorder + toNeighbour).rg, ownChannel.yx);
        if (mine + theirs > 0.5 || dot(Texel(at + stride).rg, ownChannel) < 0.5) return vec2(passed, mine - theirs);
        ++passed;
    }
    return vec2(passed, 0.0);
}

vec2 Shares(ivec2 along, ivec2 toNeighbour, bool isEdge) {
    vec2 back = FindEnd(-along, toNeighbour, isEdge);
    vec2 ahead = FindEnd(along, toNeighbour, isEdge);
    // The outline runs from half a pixel off the border at each end to the border at the middle. Sample it twice.
    vec2 place = (back.x + vec2(0.25, 0.75)) / (back.x + ahead.x + 1.0) - 0.5;
    vec2 height = max(-place, 0.0) * back.y + max(place, 0.0) * ahead.y;
    return vec2(dot(max(height, 0.0), vec2(0.5)), dot(max(-height, 0.0), vec2(0.5)));
}

void main() {
    vec2 edges = Texel(ivec2(0)).rg;
    vec2 left = Shares(ivec2(0, 1), ivec2(-1, 0), edges.r > 0.5);
    vec2 below = Shares(ivec2(1, 0), ivec2(0, -1), edges.g > 0.5);
    fragment = vec4(left.x, below.x, left.y, below.y);
}
