#include "HighPrecision.glsl"
precision HIGHP float;

#include "AreaFragment.glsl"
#include "DepthEncoding.glsl"

uniform HIGHP sampler2D uSampler;

varying vec4 v_LightSpacePosition;
varying float v_DepthBias;

const float kShadePerTap = 0.12;
const float kTapSpread = 1.0 / 2000.0;

float darkening(vec3 place, vec2 tap) {
    float nearest = decodeDepth(texture2D(uSampler, place.xy + tap * kTapSpread));
    return place.z > nearest + v_DepthBias ? kShadePerTap : 0.0;
}

void main() {
    vec3 place = toDepthTexture(v_LightSpacePosition);
    if (place.xy != clamp(place.xy, 0.0, 1.0)) place.xy = vec2(1.0);

    float shade = 1.0;
    shade -= darkening(place, vec2(-0.94201624, -0.39906216));
    shade -= darkening(place, vec2(0.94558609, -0.76890725));
    shade -= darkening(place, vec2(-0.094184101, -0.92938870));
    shade -= darkening(place, vec2(0.34495938, 0.29387760));

    vec4 color = isTextured() ? texel() : v_Color;
    gl_FragColor = vec4(color.rgb * shade, color.a);
}
