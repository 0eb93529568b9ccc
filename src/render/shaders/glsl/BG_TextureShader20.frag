#include "HighPrecision.glsl"
precision HIGHP float;

uniform sampler2D s_2D;

varying vec2 v_UV;

void main() {
    gl_FragColor = texture2D(s_2D, v_UV);
}
