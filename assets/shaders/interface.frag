uniform sampler2D uTexture;
uniform float uPremultiplied;

in vec2 vUv;
flat in vec2 vEdge;  // slope and bias: they turn a glyph's distance into coverage, and leave a picture's alpha alone
in vec4 vColor;

out vec4 fragment;

void main() {
    vec4 texel = texture(uTexture, vUv);
    float alpha = clamp(texel.a * vEdge.x + vEdge.y, 0.0, 1.0) * vColor.a;
    fragment = vec4(texel.rgb * vColor.rgb * mix(alpha, vColor.a, uPremultiplied), alpha);
}
