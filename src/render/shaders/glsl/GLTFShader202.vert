precision highp float;

// These already take more than the 128 vectors that GL ES 2 promises: add none.
uniform mat4 u_projectionMatrix;
uniform mat4 u_modelViewMatrix;
uniform mat3 u_normalMatrix;
uniform vec3 u_lightPosition;
uniform int u_hasJoint;
uniform mat4 u_jointMat[30];
uniform int u_baseColorTextureSet;
uniform int u_metallicRoughnessTextureSet;
uniform int u_normalTextureSet;
uniform int u_occlusionTextureSet;
uniform int u_emissiveTextureSet;

attribute vec4 a_position;
attribute vec4 a_normal;
attribute vec2 a_texcoord0;
attribute vec2 a_texcoord1;
attribute vec4 a_tangent;
attribute vec4 a_joint;
attribute vec4 a_weight;

#include "GLTF202Varyings.glsl"

const float kLastJoint = 29.0;

mat4 skinMatrix() {
    if (u_hasJoint != 1) return mat4(1.0);
    // The numbers come straight from the file.
    ivec4 joint = ivec4(clamp(a_joint, 0.0, kLastJoint));
    return a_weight.x * u_jointMat[joint.x] + a_weight.y * u_jointMat[joint.y] + a_weight.z * u_jointMat[joint.z] +
           a_weight.w * u_jointMat[joint.w];
}

vec2 coordOfSet(int set) {
    return set > 0 ? a_texcoord1 : a_texcoord0;
}

void main() {
    vec4 position = u_modelViewMatrix * (skinMatrix() * a_position);
    v_position = position.xyz / position.w;
    gl_Position = u_projectionMatrix * vec4(v_position, 1.0);

    v_normal = u_normalMatrix * a_normal.xyz;
    v_tangent = vec4(u_normalMatrix * a_tangent.xyz, a_tangent.w);
    v_lightPosition = u_lightPosition;
    v_baseColorCoord = coordOfSet(u_baseColorTextureSet);
    v_metallicRoughnessCoord = coordOfSet(u_metallicRoughnessTextureSet);
    v_normalCoord = coordOfSet(u_normalTextureSet);
    v_occlusionCoord = coordOfSet(u_occlusionTextureSet);
    v_emissiveCoord = coordOfSet(u_emissiveTextureSet);
}
