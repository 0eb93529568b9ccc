// A depth in 0..1 is kept as four digits to the base 256, one in each channel of a texel, alpha most significant.
// Working digit by digit keeps every number within the range of mediump.

const float kDigitBase = 256.0;
// A channel of 1.0 is stored as this byte.
const float kLastDigit = 255.0;

vec4 encodeDepth(float depth) {
    float rest = depth;
    vec4 digits = vec4(0.0);
    for (int place = 0; place < 4; ++place) {
        float digit = clamp(floor(rest * kDigitBase), 0.0, kLastDigit);
        rest = clamp(rest * kDigitBase - digit, 0.0, 1.0);
        digits = vec4(digit, digits.rgb);
    }
    return digits / kLastDigit;
}

float decodeDepth(vec4 texel) {
    vec4 digits = floor(texel * kLastDigit + 0.5);
    return (((digits.r / kDigitBase + digits.g) / kDigitBase + digits.b) / kDigitBase + digits.a) / kDigitBase;
}

// Where a clip position lies in the depth texture (xy), and its depth (z).
vec3 toDepthTexture(vec4 clipPosition) {
    return clipPosition.xyz / clipPosition.w / 2.0 + 0.5;
}
