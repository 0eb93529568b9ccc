#include "AreaVertex.glsl"

uniform int u_IsLine;
uniform vec4 u_LineColor;

const float kUnlitGrey = 0.25;

// A negative w hides the vertex by moving it out of the view volume.
vec4 clipPositionUnlessHidden() {
    return a_Position.w < 0.0 ? vec4(-2.0, 0.0, 0.0, 1.0) : clipPosition();
}
