precision highp float;

#include "AreaVertex.glsl"

uniform vec4 u_TopColor;
uniform mat4 uLightSpaceProjView;

varying vec4 v_LightSpacePosition;
varying float v_DepthBias;

void main() {
    bool isTop = u_IsTop == kTop;
    passSurface(isTop ? u_TopColor : a_Color, isTop && u_IsTexture == 1);
    v_DepthBias = a_Position.w;
    v_LightSpacePosition = uLightSpaceProjView * vec4(a_Position.xyz, 1.0);
    gl_Position = clipPosition();
}
