// A figure in one flat colour: its outline, or what shows of it through scenery.
in vec3 vPosition;
flat in vec4 vAdded;
out vec4 fragment;

void main() {
    if (vPosition.y < 0.0) discard;  // still climbing out of the ground
    fragment = vec4(vAdded.rgb, 1.0) * vAdded.a;
}
