precision highp float;

uniform mat4 u_projectionMatrix;
uniform mat4 u_modelViewMatrix;
uniform mat3 u_normalMatrix;

attribute vec3 a_position;
attribute vec3 a_normal;
attribute vec2 a_texcoord0;

varying vec3 v_normal;
varying vec2 v_texcoord0;

void main() {
    vec4 position = u_modelViewMatrix * vec4(a_position, 1.0);
    v_normal = u_normalMatrix * a_normal;
    v_texcoord0 = a_texcoord0;
    gl_Position = u_projectionMatrix * position;
}
