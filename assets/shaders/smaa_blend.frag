// Morphological anti-aliasing, third pass: mixes each pixel with its neighbours by the weights.
#include "post.glsl"

uniform sampler2D weights;

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    ivec2 next = min(at + 1, textureSize(weights, 0) - 1);
    vec4 shares = vec4(texelFetch(weights, at, 0).rg, texelFetch(weights, ivec2(next.x, at.y), 0).b,
                       texelFetch(weights, ivec2(at.x, next.y), 0).a);
    vec3 here = Texel(ivec2(0)).rgb;
    mat4x3 neighbours = mat4x3(Texel(ivec2(-1, 0)).rgb, Texel(ivec2(0, -1)).rgb, Texel(ivec2(1, 0)).rgb,
                               Texel(ivec2(0, 1)).rgb);
    shares *= min(1.0, 0.6 / (dot(shares, vec4(1.0)) + 1e-4));
    fragment = vec4(here * (1.0 - dot(shares, vec4(1.0))) + neighbours * shares, 1.0);
}
