// What the shaders of lit surfaces share.
#include "view.glsl"
#include "finish.glsl"

uniform highp sampler2DShadow shadowMap;

in vec3 vPosition;
in vec3 vAlbedo;
in vec3 vShadow;          // its place in the shadow map
flat in vec3 vShadowLift;  // off the surface, so that it does not shade itself
flat in vec3 vSun;
flat in vec3 vNormal;
flat in vec4 vAmbient;  // w: how far lights affect it
flat in vec4 vAdded;    // w: alpha
flat in vec2 vEffects;  // how much it covers what is behind it, dissolve progress
out vec4 fragment;

float Depth() { return 1.0 / gl_FragCoord.w; }

float Sunlight() {
    vec3 at = vShadow + vShadowLift;
    vec3 spread = vec3(0.7, 0.55, 0.0) * shadow.x;
    vec3 across = vec3(-spread.y, spread.x, 0.0);
    float lit = textureLod(shadowMap, at + spread, 0.0) + textureLod(shadowMap, at - spread, 0.0) +
                textureLod(shadowMap, at + across, 0.0) + textureLod(shadowMap, at - across, 0.0);
    vec3 margin = 0.5 - abs(at - 0.5);
    float fade = clamp(min(min(min(margin.x, margin.y), margin.z) * 200.0, (fog.z - Depth()) * 0.15), 0.0, 1.0);
    return 1.0 - (1.0 - lit * 0.25) * toSun.w * fade;
}

// xyz: the direction to the light; w: how much of it arrives.
vec4 Arrival(vec4 lightPosition) {
    vec3 offset = lightPosition.xyz - vPosition;
    float squared = dot(offset, offset) + 0.001;
    float nearness = inversesqrt(squared);
    float reach = max(1.0 - squared * nearness * lightPosition.w, 0.0);
    // Wrapped round, so that a light near the ground still lights it.
    float facing = max(dot(vNormal, offset) * nearness * 0.65 + 0.35, 0.0);
    return vec4(offset * nearness, reach * reach * facing);
}

vec3 PointLight(LocalLight light) { return light.color.rgb * Arrival(light.position).w; }

// Written out, and unused lights are black: on a software driver a loop costs more than all six.
vec3 LocalLighting() {
    vec4 first = Arrival(lights[0].position);
    float cone = clamp(dot(spotCone.xyz, first.xyz) + spotCone.w, 0.0, 1.0);
    return lights[0].color.rgb * (first.w * cone) + PointLight(lights[1]) + PointLight(lights[2]) +
           PointLight(lights[3]) + PointLight(lights[4]) + PointLight(lights[5]);
}

vec3 Hazed(vec3 color) {
    float clear = 1.0 - clamp((Depth() - fog.x) * fog.y, 0.0, 1.0);
    return mix(fogColor.rgb, color, clear * (2.0 - clear));
}
