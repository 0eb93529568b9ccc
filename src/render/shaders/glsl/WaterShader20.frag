precision lowp float;

uniform float uWaveHeight;
uniform vec3 uLightDir;
uniform sampler2D basceSampler;
uniform sampler2D dumpSampler;

varying mediump vec2 v_BaseCoord;
varying mediump vec2 v_NormalCoord;

const float kAmbient = 0.2;
const float kDiffuse = 0.8;

void main() {
    // The normal's length of 2 is beyond the range of lowp.
    mediump vec3 bump = texture2D(dumpSampler, v_NormalCoord).rgb - 0.5;
    mediump vec3 normal = normalize(bump) * 2.0;
    vec4 water = texture2D(basceSampler, v_BaseCoord + uWaveHeight * normal.xy);
    float light = clamp(dot(normal, uLightDir), 0.0, 1.0);
    gl_FragColor = kAmbient * water + kDiffuse * light * water;
}
