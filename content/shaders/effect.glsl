// Particles, trails, lines and sprites. Colours are premultiplied, so glows (little alpha) and smoke share one draw.
#include "frame.glsl"

VARYING vec4 vColor;
VARYING vec3 vUv; // z: how white the densest part of the shape burns

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aUv;
layout(location = 2) in vec4 aColor;

void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uToClip * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D uTexture;
out vec4 oColor;

void main() {
    vec4 shape = texture(uTexture, vUv.xy);
    float core = shape.a * shape.a;
    oColor = shape * vColor;
    oColor.rgb += core * core * vUv.z;
}
#endif
