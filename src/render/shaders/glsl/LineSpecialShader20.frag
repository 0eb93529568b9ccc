#include "HighPrecision.glsl"
precision HIGHP float;

#include "RouteProgress.glsl"

uniform vec4 interColor;
uniform vec4 outerColor;
uniform float stepLen;
uniform sampler2D uSampler;

varying vec2 v_TextureCoord;

void main() {
    if (isInOtherHalf(v_TextureCoord.y)) discard;

    bool inOuterBand = v_TextureCoord.x < 0.0 || v_TextureCoord.x > 1.0;
    vec4 image = texture2D(uSampler, vec2(v_TextureCoord.x, 1.0 - mod(v_TextureCoord.y, stepLen)));
    gl_FragColor = mix(inOuterBand ? outerColor : interColor, image, image.a);
}
