#include "LinePlacement.glsl"

attribute vec4 a_Position;
attribute vec2 a_TextureCoord;

varying vec2 v_TextureCoord;

void main() {
    v_TextureCoord = a_TextureCoord;
    gl_Position = placeLineVertex(vec4(a_Position.xyz, 1.0));
}
