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
    float nearest = decodeDepth(texture2D(uSampler, place.xy));
    // The light is aimed at the slab, and a polygon may reach beyond what it sees.
    bool isInMap = place == clamp(place, 0.0, 1.0);
    float shade = isInMap && place.z > nearest + kDepthBias ? kShadowShade : 1.0;
    gl_FragColor = vec4(v_Color.rgb * shade, v_Color.a);
}
