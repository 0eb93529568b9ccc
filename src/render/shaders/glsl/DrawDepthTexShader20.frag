precision mediump float;

uniform sampler2D uSampler;

varying vec2 v_Uv;

void main() {
    gl_FragColor = texture2D(uSampler, v_Uv);
}
