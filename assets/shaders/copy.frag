#include "post.glsl"

void main() { fragment = texture(source, vPlace); }
