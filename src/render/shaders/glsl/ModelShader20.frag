precision lowp float;

#include "HighPrecision.glsl"
#include "AreaFragment.glsl"

void main() {
    gl_FragColor = isTextured() ? texel() : v_Color;
}
