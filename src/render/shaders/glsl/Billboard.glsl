attribute vec4 a_Position;
attribute vec2 a_TextureCoord;

uniform mat4 u_ModelViewProjectionMatrix;
uniform mat4 u_ModelMatrix;
uniform mat4 u_BillboardMatrix;
uniform mat4 u_PerspectiveMatrix;

varying mediump vec2 v_TextureCoord;

void placeBillboardVertex(vec4 position) {
    v_TextureCoord = a_TextureCoord;
    gl_Position = u_ModelViewProjectionMatrix * u_ModelMatrix * u_BillboardMatrix * u_PerspectiveMatrix * position;
}
