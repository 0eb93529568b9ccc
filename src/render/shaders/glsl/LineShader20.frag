precision lowp float;

#include "HighPrecision.glsl"
#include "RouteProgress.glsl"

uniform sampler2D u_Texture;
uniform int uIsAnimalArrowF;

// v counts the pattern's repeats along the line and reaches hundreds.
varying HIGHP vec2 v_TextureCoord;
varying lowp vec4 v_Color;

const mediump float kPi = 3.14159265;

void main() {
    if (isInOtherHalf(v_TextureCoord.y)) discard;

    if (uIsAnimalArrowF == 1) {
        vec4 arrow = texture2D(u_Texture, vec2(v_TextureCoord.x, 1.0 - v_TextureCoord.y));
        vec3 mixed = mix(v_Color.rgb, arrow.rgb, arrow.a);
        float shade = sin(kPi * v_TextureCoord.x) * 0.5;
        gl_FragColor = vec4(mixed * shade + 0.5 * arrow.rgb, 1.0);
    } else {
        gl_FragColor = vec4(v_Color.rgb, v_Color.a * texture2D(u_Texture, v_TextureCoord).a);
    }
}
