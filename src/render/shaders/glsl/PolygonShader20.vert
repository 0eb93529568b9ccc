attribute vec4 a_Position;

uniform mat4 u_ModelViewProjectionMatrix;
uniform mat4 u_ModelMatrix;
uniform vec4 u_Color;

varying lowp vec4 v_Color;

void main() {
    v_Color = u_Color;
    gl_Position = u_ModelViewProjectionMatrix * u_ModelMatrix * a_Position;
}
