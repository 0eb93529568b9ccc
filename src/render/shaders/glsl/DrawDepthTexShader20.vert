attribute vec3 aPos;
attribute vec2 aUv;

varying mediump vec2 v_Uv;

void main() {
    v_Uv = aUv;
    gl_Position = vec4(aPos, 1.0);
}
