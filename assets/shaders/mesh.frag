#include "surface.glsl"

#ifdef DISSOLVE
// Blotches between 0 and 1.
float Blotches(vec3 at) {
    vec2 ground = at.xz + at.y * vec2(0.6, 0.4);
    vec2 coarse = Wave(ground * 0.27 + Wave(ground.yx * 0.19) * 0.3);
    vec2 fine = Wave(ground * 0.83 + coarse.yx * 0.35);
    return 0.5 + 0.17 * (coarse.x + coarse.y) + 0.08 * (fine.x + fine.y);
}
#endif

void main() {
    vec3 direct = vSun * Sunlight() + LocalLighting();
    vec3 color = vAlbedo * (vAmbient.rgb + direct * vAmbient.w) + vAdded.rgb;
#ifdef DISSOLVE
    float left = Blotches(vPosition) - vEffects.y;
    if (left < 0.0) discard;
    color = mix(vec3(2.2, 1.0, 0.22), color, smoothstep(0.02, 0.08, left));
#endif
    fragment = vec4(Finish(Hazed(color)) * vAdded.w, vEffects.x);
}
