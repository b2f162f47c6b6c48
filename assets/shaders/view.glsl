// Matches ViewUniforms. Colours are linear; a display colour is taken as the square root of a linear one.
struct LocalLight {
    vec4 position;
    vec4 color;
};

layout(std140) uniform View {
    mat4 viewProjection;
    mat4 shadowProjection;
    vec4 eye;
    vec4 toSun;
    vec4 sunColor;
    vec4 toFill;
    vec4 fillColor;
    vec4 skyColor;
    vec4 equatorColor;
    vec4 fogColor;
    vec4 fog;
    vec4 shadow;
    vec4 viewport;
    vec4 player;
    vec4 spotCone;
    LocalLight lights[6];
};

// Smooth waves between -1 and 1 with a period of 1, cheaper than sines.
vec2 Wave(vec2 phase) {
    vec2 ramp = abs(fract(phase) * 2.0 - 1.0);
    return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}
