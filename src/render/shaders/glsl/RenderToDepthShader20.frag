#include "HighPrecision.glsl"
precision HIGHP float;

#include "DepthEncoding.glsl"

varying vec4 v_ClipPosition;

void main() {
    gl_FragColor = encodeDepth(toDepthTexture(v_ClipPosition).z);
}
