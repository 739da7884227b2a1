// EXTRACT shrinks the picture to its bright parts; otherwise this blurs along uStep.
#include "screen.glsl"

#ifdef FRAGMENT
uniform sampler2D uTexture;
uniform vec2 uStep;
uniform float uThreshold;

vec3 At(vec2 offset) {
    return texture(uTexture, vUv + offset * uStep).rgb;
}

vec3 Bright(vec2 offset) {
    vec3 color = At(offset);
    // Taking out some of the white makes the glow as colourful as its source seems.
    float white = min(color.r, min(color.g, color.b));
    return (color - 0.45 * white) * smoothstep(uThreshold, 1.0, max(color.r, max(color.g, color.b)));
}

void main() {
#ifdef EXTRACT
    vec3 color = 0.25 * (Bright(vec2(-1, -1)) + Bright(vec2(1, -1)) + Bright(vec2(-1, 1)) + Bright(vec2(1, 1)));
#else
    vec3 color = 0.2 * At(vec2(0.0)) + 0.23 * (At(vec2(1.4)) + At(vec2(-1.4))) +
                 0.11 * (At(vec2(3.4)) + At(vec2(-3.4))) + 0.06 * (At(vec2(5.4)) + At(vec2(-5.4)));
#endif
    oColor = vec4(color, 0.0);
}
#endif
