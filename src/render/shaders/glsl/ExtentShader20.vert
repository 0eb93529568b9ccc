#include "AreaVertex.glsl"

uniform vec4 u_TopColor;

void main() {
    passSurface(u_IsTop == kTop ? u_TopColor : a_Color, u_IsTexture == 1);
    gl_Position = clipPosition();
}
