precision lowp float;

uniform sampler2D u_Texture;
uniform vec4 u_FillColor;
uniform vec4 u_StrokeColor;
uniform int u_IsPlate;
uniform vec4 u_PlateColor;
uniform vec4 u_PlateStrokeColor;
uniform mediump float u_Alpha;

varying mediump vec2 v_TextureCoord;

// The host draws text in these index colours, in the red channel. Smoothed edges lie in between.
const mediump float kFill = 0.0;
const mediump float kStroke = 0.25;
const mediump float kPlate = 0.75;
const mediump float kPlateStroke = 1.0;

const mediump float kLeastAlpha = 0.0001;

// Without a plate t runs up to 4, beyond the range of lowp.
mediump vec3 between(vec4 lowColor, vec4 highColor, mediump float low, mediump float high, mediump float index) {
    mediump float t = (index - low) / (high - low);
    return highColor.rgb * t + lowColor.rgb * (1.0 - t);
}

mediump vec3 colorOfIndex(mediump float index) {
    if (u_IsPlate != 1 || index <= kStroke) return between(u_FillColor, u_StrokeColor, kFill, kStroke, index);
    if (index <= kPlate) return between(u_StrokeColor, u_PlateColor, kStroke, kPlate, index);
    return between(u_PlateColor, u_PlateStrokeColor, kPlate, kPlateStroke, index);
}

void main() {
    vec4 texel = texture2D(u_Texture, v_TextureCoord);
    mediump float alpha = texel.a * u_Alpha;
    if (alpha < kLeastAlpha) discard;
    gl_FragColor = vec4(colorOfIndex(texel.r), alpha);
}
