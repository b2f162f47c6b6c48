#include "surface.glsl"

void main() {
    vec2 at = vPosition.xz;
    float time = eye.w;
    vec2 swell = Wave(mat2(0.031, 0.019, -0.023, 0.037) * at + time * vec2(0.02, 0.03));
    vec2 waves = Wave(mat2(0.09, -0.07, 0.13, 0.17) * at + swell.yx * 0.3 + time * vec2(0.06, -0.08));
    vec2 ripples = Wave(mat2(0.21, -0.17, 0.33, 0.41) * at + waves.yx * 0.22 + time * vec2(-0.11, 0.13));

    // Detail fades with distance, before it could shimmer.
    float detail = clamp(1.5 - Depth() / 60.0, 0.0, 1.0);
    float height = (waves.x + waves.y) * 0.3 + (ripples.x + ripples.y) * 0.2;
    float bands = smoothstep(-0.22, -0.16, height) + smoothstep(0.25, 0.31, height);
    // Foam shows as thin arcs that come and go along the highest band.
    float arc = 0.04 * clamp(swell.x * 0.5 + ripples.y + waves.y * 0.4 - 0.55, 0.0, 1.0);
    float crest = smoothstep(0.0, 0.015, arc - abs(height - 0.3)) * detail;
    vec3 albedo = vAlbedo * (0.92 + 0.07 * (swell.x + swell.y) + 0.1 * (bands - 1.0) * detail);
    albedo = mix(albedo, vec3(0.6, 0.8, 0.85), crest * 0.4);

    vec3 light = vAmbient.rgb + vSun * mix(Sunlight(), 1.0, 0.4) + LocalLighting();
    vec3 toEye = normalize(eye.xyz - vPosition);
    float grazing = 1.0 - toEye.y;
    grazing *= grazing;
    vec3 tilt = vec3(waves.x * 0.5 + ripples.x, 0.0, waves.y * 0.5 + ripples.y) * 0.07;
    float glint = smoothstep(0.99, 0.996, dot(normalize(vNormal + tilt), normalize(toEye + toSun.xyz)));
    vec3 color = mix(albedo * light, fogColor.rgb, grazing * grazing * 0.6) + sunColor.rgb * (glint * 0.3);
    fragment = vec4(Finish(Hazed(color)), 1.0);
}
