// What the shaders of lit surfaces share.
#include "view.glsl"
#include "finish.glsl"

uniform highp sampler2DShadow shadowMap;

in vec3 vPosition;
in vec3 vAlbedo;
flat in vec4 vNormal;   // w: how much of the sun the face catches
flat in vec4 vAmbient;  // w: how far lights affect it
flat in vec4 vAdded;    // w: alpha
flat in vec2 vEffects;  // how much it covers what is behind it, dissolve progress
out vec4 fragment;

float Depth() { return 1.0 / gl_FragCoord.w; }

float Sunlight() {
    vec3 lifted = vPosition + vNormal.xyz * (shadow.y * 1.5);
    vec3 at = (shadowProjection * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
    vec3 near = vec3(0.85, 0.35, 0.0) * shadow.x;
    vec3 across = vec3(-near.y, near.x, 0.0);
    float lit = textureLod(shadowMap, at + near, 0.0) + textureLod(shadowMap, at - near, 0.0) +
                textureLod(shadowMap, at + across, 0.0) + textureLod(shadowMap, at - across, 0.0);
    vec3 margin = 0.5 - abs(at - 0.5);
    float fade = clamp(min(min(min(margin.x, margin.y), margin.z) * 200.0, (fog.z - Depth()) * 0.15), 0.0, 1.0);
    return 1.0 - (1.0 - lit * 0.25) * toSun.w * fade;
}

vec3 LocalLighting(vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < int(sunColor.w); ++i) {
        vec3 offset = lights[i].position.xyz - vPosition;
        float squared = dot(offset, offset) + 0.001;
        float nearness = inversesqrt(squared);
        float reach = max(1.0 - squared * nearness * lights[i].position.w, 0.0);
        // Wrapped round, so that a light near the ground still lights it.
        float facing = max(dot(normal, offset) * nearness * 0.65 + 0.35, 0.0);
        float cone = clamp(dot(lights[i].cone.xyz, offset) * nearness + lights[i].color.w, 0.0, 1.0);
        sum += lights[i].color.rgb * (reach * reach * facing * cone);
    }
    return sum;
}

vec3 Hazed(vec3 color) {
    float clear = 1.0 - clamp((Depth() - fog.x) * fog.y, 0.0, 1.0);
    return mix(fogColor.rgb, color, clear * (2.0 - clear));
}
