#include "ModelVertex.glsl"

uniform vec4 u_TopColor;
uniform int u_IsBatch;

const int kUnlitWall = 2;

vec4 faceColor() {
    if (u_IsTop == kTop && u_TopColor.a > 0.0) return u_TopColor;
    if (u_IsTop == kUnlitWall) {
        float light = a_Position.w;
        return vec4(a_Color.rgb * light + kUnlitGrey * (1.0 - light), a_Color.a);
    }
    return a_Color;
}

void main() {
    if (u_IsLine == 1) {
        passSurface(u_IsBatch == 1 ? a_Color : u_LineColor, false);
    } else {
        passSurface(faceColor(), u_IsTexture == 1);
    }
    gl_Position = clipPositionUnlessHidden();
}
