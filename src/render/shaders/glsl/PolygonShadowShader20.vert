attribute vec4 a_Position;

uniform mat4 u_ModelViewProjectionMatrix;
uniform mat4 u_ModelMatrix;
uniform vec4 u_Color;
uniform mat4 uLightSpaceProjView;

varying lowp vec4 v_Color;
varying vec4 v_LightSpacePosition;

void main() {
    v_Color = u_Color;
    v_LightSpacePosition = uLightSpaceProjView * a_Position;
    gl_Position = u_ModelViewProjectionMatrix * u_ModelMatrix * a_Position;
}
