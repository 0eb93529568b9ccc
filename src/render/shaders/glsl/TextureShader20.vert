#include "Billboard.glsl"

void main() {
    placeBillboardVertex(a_Position);
}
