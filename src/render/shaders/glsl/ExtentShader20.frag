precision lowp float;

#include "HighPrecision.glsl"
#include "AreaFragment.glsl"

void main() {
    vec4 overlay = isTextured() ? texel() : vec4(0.0);
    gl_FragColor = vec4(mix(v_Color.rgb, overlay.rgb, overlay.a), v_Color.a);
}
