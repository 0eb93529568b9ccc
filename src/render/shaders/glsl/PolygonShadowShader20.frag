#include "HighPrecision.glsl"
precision HIGHP float;

#include "DepthEncoding.glsl"

uniform HIGHP sampler2D uSampler;

varying lowp vec4 v_Color;
varying vec4 v_LightSpacePosition;

const float kShadowShade = 0.7;
// A polygon is in the shadow map itself, and would shade half of its own fragments.
const float kDepthBias = 0.003;

void main() {
    vec3 place = toDepthTexture(v_LightSpacePosition);
    float shade = place.z > decodeDepth(texture2D(uSampler, place.xy)) + kDepthBias ? kShadowShade : 1.0;
    gl_FragColor = vec4(v_Color.rgb * shade, v_Color.a);
}
