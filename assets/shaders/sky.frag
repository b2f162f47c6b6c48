#include "view.glsl"
#include "finish.glsl"

uniform mat4 toWorld;
in vec2 vPlace;
out vec4 fragment;

// A star in one cell of every so many.
float Stars(vec3 ray) {
    vec2 at = vec2(atan(ray.x, ray.z), ray.y) * 70.0;
    vec2 cell = floor(at);
    vec3 chance = fract(sin(dot(cell, vec2(41.3, 17.9))) * vec3(911.7, 1637.1, 2473.9));
    float fromStar = length(at - cell - 0.25 - 0.5 * chance.xy);
    float twinkle = 0.75 + 0.25 * Wave(vec2(eye.w * 0.3 + chance.x * 9.0)).x;
    return max(chance.z * 10.0 - 9.0, 0.0) * smoothstep(0.14, 0.02, fromStar) * twinkle;
}

void main() {
    vec4 point = toWorld * vec4(vPlace * 2.0 - 1.0, 0.0, 1.0);
    vec3 ray = normalize(point.xyz / point.w - eye.xyz);
    float low = 1.0 - clamp(ray.y * 2.5, 0.0, 1.0);
    float height = 1.0 - low * low;
    vec3 color = mix(fogColor.rgb, skyColor.rgb * vec3(0.35, 0.55, 0.9) + sunColor.rgb * vec3(0.03, 0.1, 0.25), height);
    color += Stars(ray) * height * clamp(1.0 - 4.0 * color.g, 0.0, 1.0);
    fragment = vec4(Finish(color), 1.0);
}
