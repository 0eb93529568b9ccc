attribute vec4 a_Position;
attribute vec2 aUv;

uniform mat4 u_ModelViewProjectionMatrix;
uniform mat4 u_ModelMatrix;
uniform float uWaveLength;
uniform float uWaveSpeed;
uniform float uTime;

varying mediump vec2 v_BaseCoord;
varying mediump vec2 v_NormalCoord;

void main() {
    v_BaseCoord = aUv * 2.0;
    v_NormalCoord = aUv / uWaveLength * 2.0 - vec2(0.0, uTime * uWaveSpeed);
    gl_Position = u_ModelViewProjectionMatrix * u_ModelMatrix * a_Position;
}
