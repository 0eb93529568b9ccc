uniform mat4 u_ModelViewProjectionMatrix;
uniform mat4 u_RotMat;
uniform vec3 uPos;
uniform float uLineOffset;

// Turns a line vertex about the pivot uPos, lifts it, and gives its clip position.
vec4 placeLineVertex(vec4 position) {
    vec4 placed = u_RotMat * vec4(position.xyz - uPos, position.w);
    placed.xyz += uPos;
    placed.z += uLineOffset;
    return u_ModelViewProjectionMatrix * placed;
}
