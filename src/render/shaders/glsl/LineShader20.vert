#include "LinePlacement.glsl"

attribute vec4 a_Position;
attribute vec2 a_TextureCoord;

uniform vec4 u_Color;

varying vec2 v_TextureCoord;
varying lowp vec4 v_Color;

void main() {
    v_TextureCoord = a_TextureCoord;
    v_Color = u_Color;
    gl_Position = placeLineVertex(a_Position);
}
