in vec2 vCorner;
in vec4 vColor;
flat in vec4 vShape;
out vec4 fragment;

// 0 in the middle and 1 on the outline: a square, a circle, a diamond or a star.
float Reach(vec2 at) {
    float outline = vShape.w;
    float diamond = at.x + at.y;
    float pointed = outline < 2.5 ? diamond : diamond + 1.7 * sqrt(at.x * at.y);
    return outline < 0.5 ? max(at.x, at.y) : outline < 1.5 ? length(at) : pointed;
}

void main() {
    vec2 at = abs(vCorner);
    float softness = vShape.z;
    float outer = Reach(at);
    float inner = Reach(at * vShape.xy);
    float cover = clamp((1.0 - outer) / (fwidth(outer) + softness + 1e-4), 0.0, 1.0);
    float pastHole = clamp((inner - 1.0) / (fwidth(inner) + softness * 7.0 + 1e-4), 0.0, 1.0);
    if (vShape.x > 0.0) cover *= pastHole;
    fragment = vColor * (softness > 0.0 ? cover * cover : cover);
}
