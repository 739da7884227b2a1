#include "frame.glsl"

VARYING vec3 vDirection;

#ifdef VERTEX
uniform mat4 uClipToSky;

void main() {
    gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0, 1.0, 1.0);
    vDirection = (uClipToSky * gl_Position).xyz;
}
#endif

#ifdef FRAGMENT
uniform mediump samplerCube uTexture;
out vec4 oColor;

void main() {
    float dither = (fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5) / 255.0;
    oColor = vec4(texture(uTexture, vDirection).rgb * 0.5 + dither, 1.0);
}
#endif
