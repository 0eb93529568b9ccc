precision highp float;

attribute vec4 aPos;

uniform mat4 u_ModelViewProjectionMatrix;

varying vec4 v_ClipPosition;

void main() {
    v_ClipPosition = u_ModelViewProjectionMatrix * vec4(aPos.xyz, 1.0);
    gl_Position = v_ClipPosition;
}
