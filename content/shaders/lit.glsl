// Hulls, turrets and rocks. Faces are flat, so light is worked out for each vertex, which software drawing likes.
#include "mesh.glsl"

VARYING vec4 vColor; // a: how dark the seams are
VARYING vec4 vEdges;
#ifdef DISSOLVE
VARYING vec4 vDissolve;
#endif

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    vec3 normal = WorldNormal(aNormal);
    vec3 toEye = ToEye(position);
    float side = aChannels.x;
    float emission = aChannels.y;
    vec3 paint = mix(aColor.rgb, iSideColor.rgb * Peak(aColor.rgb), side) * uParameters[0].rgb * iColor.rgb;

    // The fill rides with the camera, so a ship reads well even against the sun.
    vec3 toFill = normalize(0.75 * uUp.xyz - 0.35 * uRight.xyz - 0.55 * uForward.xyz);
    float key = Saturate((dot(normal, uToKey.xyz) + 0.1) / 1.1);
    float fill = Saturate(0.3 + 0.7 * dot(normal, toFill));
    vec3 light = uAmbientColor.rgb + uKeyColor.rgb * key + uFillColor.rgb * fill * (1.0 - 0.7 * key);
    float glint = pow(Saturate(dot(normal, normalize(uToKey.xyz + toEye))), 24.0) * aChannels.z;
    float rim = pow(1.0 - Saturate(dot(normal, toEye)), 3.0) * (0.35 + Peak(paint));
    vec3 color = paint * light + uKeyColor.rgb * glint * 0.45 + uRimColor.rgb * rim;
    // Highlights roll off below the bloom threshold, so that only what shines by itself glows.
    color /= sqrt(0.62 + 1.05 * Peak(color) * Peak(color));

    // The side's bands glow, so that friend and foe differ in every light and at any distance.
    float glow = max(emission, 0.8 * side);
    vColor = vec4(mix(color, paint * (1.0 + 0.35 * emission), glow), uParameters[1].x * (1.0 - emission));
    vEdges = aEdges;
#ifdef DISSOLVE
    vDissolve = vec4(aPosition * uParameters[1].y, iSideColor.w);
#endif
    gl_Position = uToClip * vec4(position, 1.0);
}
#endif

#ifdef FRAGMENT
#include "noise.glsl"

void main() {
    vec3 color = vColor.rgb * (1.0 - vColor.a * Seam(vEdges));
#ifdef DISSOLVE
    float remains = Remains(vDissolve.xyz, vDissolve.w);
    if (remains < 0.0) {
        discard;
    }
    color = mix(uParameters[2].rgb * 1.5, color, Saturate(remains));
#endif
    oColor = vec4(color, 1.0);
}
#endif
