// What the vertex stages of rooms and floor slabs share.

// w is no homogeneous coordinate but a value of the vertex, which each program reads in its own way.
attribute vec4 a_Position;
attribute vec4 a_Color;
attribute vec2 a_TextureCoord;

uniform mat4 u_ModelViewProjectionMatrix;
uniform int u_IsTexture;
uniform int u_IsTop;

varying lowp vec4 v_Color;
varying vec2 v_TextureCoord;
varying lowp float v_IsTextured;

const int kTop = 1;

void passSurface(vec4 color, bool isTextured) {
    v_Color = color;
    v_TextureCoord = a_TextureCoord;
    v_IsTextured = isTextured ? 1.0 : 0.0;
}

vec4 clipPosition() {
    return u_ModelViewProjectionMatrix * vec4(a_Position.xyz, 1.0);
}
