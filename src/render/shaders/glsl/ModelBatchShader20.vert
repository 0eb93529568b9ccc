#include "ModelVertex.glsl"

uniform vec4 u_TopColor;

void main() {
    if (u_IsLine == 1) {
        passSurface(u_LineColor, false);
    } else if (u_IsTop == kTop) {
        passSurface(u_TopColor.a > 0.0 ? u_TopColor : vec4(a_Color.rgb, 1.0), u_IsTexture == 1);
    } else {
        passSurface(a_Color, false);
    }
    gl_Position = clipPositionUnlessHidden();
}
