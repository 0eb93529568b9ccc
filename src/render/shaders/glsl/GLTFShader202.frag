#include "HighPrecision.glsl"
precision HIGHP float;

uniform int u_hasBaseColorTexture;
uniform sampler2D u_baseColorTexture;
uniform vec4 u_baseColorFactor;

// The model is not lit: the rest of the material arrives, but has no say in the colour.
uniform int u_hasMetallicRoughnessTexture;
uniform sampler2D u_metallicRoughnessTexture;
uniform int u_hasNormalTexture;
uniform sampler2D u_normalTexture;
uniform int u_hasOcclusionTexture;
uniform sampler2D u_occlusionTexture;
uniform int u_hasEmissiveTexture;
uniform sampler2D u_emissiveTexture;
uniform float u_metallicFactor;
uniform float u_roughnessFactor;
uniform float u_normalScale;
uniform float u_occlusionStrength;
uniform vec3 u_emissiveFactor;
uniform int u_isDoubleSided;

#include "GLTF202Varyings.glsl"

void main() {
    vec4 texel = u_hasBaseColorTexture != 0 ? texture2D(u_baseColorTexture, v_baseColorCoord) : vec4(1.0);
    gl_FragColor = texel * u_baseColorFactor;
}
