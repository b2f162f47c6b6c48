// From linear light to the display: darker corners, and highlights that roll off instead of clipping.
vec3 Finish(vec3 color) {
    vec2 fromMiddle = gl_FragCoord.xy * viewport.xy - 0.5;
    float corner = 2.0 * dot(fromMiddle, fromMiddle);
    color *= 1.0 - fog.w * corner * (0.4 + 0.6 * corner);
    vec3 excess = max(color - 0.75, 0.0);
    return sqrt(color - excess + excess / (1.0 + 4.0 * excess));
}
