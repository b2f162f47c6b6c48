#include "view.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;    // a: glow
layout(location = 3) in vec2 rigging;  // bone, sway
// The rest is a MeshInstance.
layout(location = 4) in vec4 row0;
layout(location = 5) in vec4 row1;
layout(location = 6) in vec4 row2;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec4 emission;
layout(location = 9) in vec4 flash;
layout(location = 10) in vec4 extra;

#ifndef SHADOW
out vec3 vPosition;
out vec3 vAlbedo;
out vec3 vShadow;
flat out vec3 vShadowLift;
flat out vec3 vSun;
flat out vec3 vNormal;
flat out vec4 vAmbient;
flat out vec4 vAdded;
flat out vec2 vEffects;
#endif

#ifdef SKINNED
uniform highp sampler2D bones;  // three texels to a bone, 256 bones to a row

mat3x4 Placement() {
    int bone = int(extra.z + rigging.x * 255.0 + 0.5);
    ivec2 at = ivec2((bone & 255) * 3, bone >> 8);
    return mat3x4(texelFetch(bones, at, 0), texelFetch(bones, at + ivec2(1, 0), 0),
                  texelFetch(bones, at + ivec2(2, 0), 0));
}
#else
mat3x4 Placement() { return mat3x4(row0, row1, row2); }
#endif

// The wind, and low plants leaning away from the character.
vec2 Sway(vec3 world) {
    vec2 gust = Wave(eye.w * vec2(0.3, 0.2) + world.x * 0.06 + world.z * vec2(0.04, 0.09)) * vec2(0.25, 0.12);
    vec3 away = world - player.xyz;
    return (gust + away.xz * max(1.0 - dot(away, away), 0.0) * 1.5) * rigging.y;
}

// The scenery's colour at this place and hour.
vec3 Graded(vec3 albedo, vec3 world, float darkness) {
    float greenness = max(albedo.g - max(albedo.r, albedo.b), 0.0);
    // Lush and dry stretches wander across the tiles, so that no two look alike.
    vec2 drift = Wave(world.xz * 0.043 + Wave(world.zx * 0.031 + 0.2) * 0.27);
    albedo += greenness * (vec3(0.2, 0.04, -0.01) * drift.x + vec3(0.1, 0.2, 0.02) * (drift.y - 0.35));
    // A low sun gilds the greens, which its light alone would only muddy.
    float evening = clamp((sunColor.r - sunColor.g - 0.15) * 0.9, 0.0, 1.0);
    albedo.rg += vec2(0.36, -0.3) * (greenness * evening);
    // At night they fade, so that the moon can turn them blue and a fire orange. Pale stone stays grey.
    float night = clamp((darkness - 0.35) * 2.2, 0.0, 1.0);
    float paleness = min(albedo.r, min(albedo.g, albedo.b));
    return max(albedo + night * (vec3(0.0, -0.97, 0.62) * greenness - vec3(0.25, 0.14, 0.62) * paleness), 0.0);
}

void main() {
    mat3x4 placement = Placement();
    vec3 world = vec4(position, 1.0) * placement;
#ifndef SKINNED
    world.xz += Sway(world);
#endif

#ifdef SHADOW
    gl_Position = shadowProjection * vec4(world, 1.0);
#elif defined(GHOST)
    gl_Position = viewProjection * vec4(world + row0.xyz, 1.0);
    vPosition = world;
    vAdded = tint;
#else
    gl_Position = viewProjection * vec4(world, 1.0);
    vec3 facing = normalize(vec4(normal, 0.0) * placement + 1e-9);

    vec3 albedo = mix(color.rgb * tint.rgb, flash.rgb, flash.a);
    float glow = max(max(color.a * emission.a, flash.a), min(extra.w, 1.0));
    float lit = max(1.0 - glow, 0.0);
    vec3 ambient = facing.y > 0.0 ? mix(equatorColor.rgb, skyColor.rgb, facing.y)
                                  : equatorColor.rgb * (1.0 + 0.5 * facing.y);
    ambient += fillColor.rgb * max(dot(facing, toFill.xyz), 0.0);

    float edge = 1.0 - abs(dot(facing, normalize(eye.xyz - world)));
    float darkness = max(1.0 - skyColor.g - sunColor.g, 0.15);
    ambient += vec3(0.55, 0.68, 1.0) * (extra.y * darkness * (0.4 + 1.0 * edge * edge));

    albedo *= albedo;
#ifndef SKINNED
    albedo = mix(albedo, Graded(albedo, world, darkness), lit * max(1.0 - 2.0 * extra.y, 0.0));
#endif

    vPosition = world;
    vAlbedo = albedo;
    vShadow = (shadowProjection * vec4(world, 1.0)).xyz * 0.5 + 0.5;
    vShadowLift = mat3(shadowProjection) * facing * (shadow.y * 0.75);
    vSun = sunColor.rgb * max(dot(facing, toSun.xyz), 0.0);
    vNormal = facing;
    vAmbient = vec4(ambient * lit + glow * 1.15, lit * max(1.0 - 1.4 * darkness * extra.y, 0.2));  // or lamps would bleach a crowd
    vAdded = vec4(emission.rgb * emission.rgb, tint.a);
    vEffects = vec2(extra.w > 1.5 ? 0.0 : tint.a, extra.x);
#endif
}
