#include "HighPrecision.glsl"
precision HIGHP float;

// Nobody sets it, so it reads unit 0: the first texture of the material.
uniform sampler2D u_diffuse;
uniform vec4 u_emission;

// Materials give these, but they have no say in the colour.
uniform sampler2D u_ambient;
uniform vec4 u_specular;
uniform float u_shininess;

uniform int u_IsHighlight;
uniform vec4 u_HighLightColor;
uniform int u_IsMask;
uniform vec4 u_MaskColor;

varying vec3 v_normal;
varying vec2 v_texcoord0;

// The lights move with the viewer.
const vec3 kFromRight = vec3(0.928477, 0.0, 0.371391);
const vec3 kFromFront = vec3(0.0, 0.0, 1.0);
const vec3 kFromLeft = vec3(-0.928477, 0.0, 0.371391);
const vec3 kFromAbove = vec3(0.0, 0.707106769, 0.707106769);

float brightness(vec3 normal) {
    return max(max(dot(normal, kFromRight), dot(normal, kFromFront)),
               max(dot(normal, kFromLeft), dot(normal, kFromAbove)));
}

void main() {
    vec4 diffuse = texture2D(u_diffuse, v_texcoord0);
    vec3 color = (diffuse.rgb * brightness(normalize(v_normal)) + u_emission.rgb) * diffuse.a;
    if (u_IsHighlight == 1) {
        color = mix(color, u_HighLightColor.rgb, u_HighLightColor.a);
    } else if (u_IsMask == 1) {
        color = mix(color, u_MaskColor.rgb, u_MaskColor.a);
    }
    gl_FragColor = vec4(color, diffuse.a);
}
