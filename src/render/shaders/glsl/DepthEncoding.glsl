// A depth in 0..1 is spread over the four channels of a texel, alpha most significant.

vec4 encodeDepth(float depth) {
    vec4 channels = fract(depth * vec4(16777216.0, 65536.0, 256.0, 1.0));
    return channels - vec4(0.0, channels.rgb) / 256.0;
}

float decodeDepth(vec4 texel) {
    return dot(texel, vec4(1.0 / 16777216.0, 1.0 / 65536.0, 1.0 / 256.0, 1.0));
}

// Where a clip position lies in the depth texture (xy), and its depth (z).
vec3 toDepthTexture(vec4 clipPosition) {
    return clipPosition.xyz / clipPosition.w / 2.0 + 0.5;
}
