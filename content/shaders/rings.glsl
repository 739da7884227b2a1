// Bands of dust on a flat ring, with the planet's shadow across them.
#include "mesh.glsl"

VARYING vec4 vLocal; // w: 0 at the inner edge, 1 at the outer
flat VARYING vec4 vToSun; // w: opacity

#ifdef VERTEX
void main() {
    vLocal = vec4(aPosition, aUv.y);
    vToSun = vec4(normalize(LocalVector(ToSun())), iColor.a);
    gl_Position = uToClip * vec4(WorldPosition(), 1.0);
}
#endif

#ifdef FRAGMENT
#include "noise.glsl"

float Bands(float along) {
    float cell = floor(along);
    float seed = uParameters[2].y;
    return mix(Hash(vec2(cell, seed)), Hash(vec2(cell + 1.0, seed)), smoothstep(0.2, 0.8, along - cell));
}

void main() {
    float planetRadius = uParameters[2].x;
    float across = vLocal.w;
    float fine = mix(Bands(across * 47.0), 0.5, Saturate(fwidth(across) * 47.0));
    float density = smoothstep(0.1, 0.8, 0.65 * Bands(across * 11.0) + 0.35 * fine);
    vec4 color = mix(uParameters[0], uParameters[1], Bands(across * 5.0 + 60.0));
    float opacity = color.a * vToSun.w * density * smoothstep(0.0, 0.08, across) * smoothstep(0.0, 0.06, 1.0 - across);
    float fromAxis = length(vLocal.xyz - vToSun.xyz * min(dot(vLocal.xyz, vToSun.xyz), 0.0));
    float sunlit = 0.1 + 0.62 * smoothstep(0.94, 1.04, fromAxis / planetRadius);
    oColor = vec4(color.rgb * sunlit, 1.0) * opacity;
}
#endif
