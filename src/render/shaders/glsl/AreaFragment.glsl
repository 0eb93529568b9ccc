// What the fragment stages of rooms and floor slabs share.

uniform sampler2D u_Texture;

varying lowp vec4 v_Color;
varying HIGHP vec2 v_TextureCoord;
varying lowp float v_IsTextured;

bool isTextured() {
    return v_IsTextured > 0.5;
}

lowp vec4 texel() {
    return texture2D(u_Texture, v_TextureCoord);
}
