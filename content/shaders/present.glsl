// Stretches a camera's picture over its target. SMOOTH blurs along hard edges; BLOOM adds the glow.
#include "screen.glsl"

#ifdef FRAGMENT
uniform sampler2D uTexture;
uniform sampler2D uBloom;
uniform vec2 uStep;
uniform float uIntensity;

vec4 At(vec2 offset) {
    return texture(uTexture, vUv + offset * uStep);
}

#ifdef SMOOTH_AND_BLOOM
#define SMOOTH
#define BLOOM
#endif

vec4 Smoothed() {
    const vec3 Luma = vec3(0.3, 0.55, 0.15);
    float lowLeft = dot(At(vec2(-0.5, -0.5)).rgb, Luma);
    float lowRight = dot(At(vec2(0.5, -0.5)).rgb, Luma);
    float highLeft = dot(At(vec2(-0.5, 0.5)).rgb, Luma);
    float highRight = dot(At(vec2(0.5, 0.5)).rgb, Luma);
    vec2 along = vec2(lowLeft + lowRight - highLeft - highRight, lowRight + highRight - lowLeft - highLeft);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.12), -2.5, 2.5) * 0.4;
    return 0.5 * (At(along) + At(-along));
}

void main() {
#ifdef SMOOTH
    oColor = Smoothed();
#else
    oColor = At(vec2(0.0));
#endif
#ifdef BLOOM
    oColor.rgb += texture(uBloom, vUv).rgb * uIntensity * (1.0 - oColor.rgb);
#endif
}
#endif
