#include "Billboard.glsl"

uniform mat4 u_TextMatrix;

void main() {
    placeBillboardVertex(u_TextMatrix * a_Position);
}
