#include "ModelVertex.glsl"

uniform int u_IsBatch;

void main() {
    if (u_IsLine == 1) {
        passSurface(u_IsBatch == 1 ? a_Color : u_LineColor, false);
    } else if (u_IsTop == kTop) {
        passSurface(vec4(a_Color.rgb, 1.0), u_IsTexture == 1);
    } else {
        passSurface(vec4(a_Color.rgb * a_Color.a * 0.9 + kUnlitGrey * a_Position.w, 1.0), false);
    }
    gl_Position = clipPositionUnlessHidden();
}
