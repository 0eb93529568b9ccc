precision lowp float;

uniform sampler2D u_Texture;
uniform mediump float u_Alpha;

varying mediump vec2 v_TextureCoord;

const mediump float kLeastAlpha = 0.0001;

void main() {
    vec4 texel = texture2D(u_Texture, v_TextureCoord);
    mediump float alpha = texel.a * u_Alpha;
    if (alpha < kLeastAlpha) discard;
    gl_FragColor = vec4(texel.rgb, alpha);
}
