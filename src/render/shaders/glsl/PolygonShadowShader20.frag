#include "HighPrecision.glsl"
precision HIGHP float;

#include "DepthEncoding.glsl"

uniform HIGHP sampler2D uSampler;

varying lowp vec4 v_Color;
varying vec4 v_LightSpacePosition;

const float kShadowShade = 0.7;

void main() {
    vec3 place = toDepthTexture(v_LightSpacePosition);
    float shade = place.z > decodeDepth(texture2D(uSampler, place.xy)) ? kShadowShade : 1.0;
    gl_FragColor = vec4(v_Color.rgb * shade, v_Color.a);
}
