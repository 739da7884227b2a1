// A shell that is clear in the middle and bright at the rim, and flares where it is hit.
#include "mesh.glsl"

VARYING vec4 vLocal; // w: how squarely the surface faces the camera
flat VARYING vec4 vColor;
flat VARYING vec4 vHit; // w: dissolved

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    vLocal = vec4(aPosition, dot(WorldNormal(aNormal), ToEye(position)));
    vColor = uParameters[0] * iColor;
    vHit = vec4(normalize(LocalVector(iPoint.xyz - Origin()) + 1e-6), iSideColor.w);
    gl_Position = uToClip * vec4(position, 1.0);
}
#endif

#ifdef FRAGMENT
#include "noise.glsl"

// 1 on the walls of a honeycomb, 0 inside its cells.
float Honeycomb(vec2 point) {
    const vec2 Period = vec2(1.0, 1.7320508);
    vec2 first = mod(point, Period) - 0.5 * Period;
    vec2 second = mod(point - 0.5 * Period, Period) - 0.5 * Period;
    vec2 inCell = abs(dot(first, first) < dot(second, second) ? first : second);
    return smoothstep(0.38, 0.5, max(inCell.x, dot(inCell, 0.5 * Period)));
}

void main() {
    float rimStrength = uParameters[1].x;
    float fill = uParameters[1].y;
    float pattern = uParameters[1].z;
    float flareStrength = uParameters[1].w;
    float flareRadius = uParameters[2].x;
    float shimmer = uParameters[2].y;

    vec3 direction = normalize(vLocal.xyz);
    float facing = abs(vLocal.w);
    float rim = 1.0 - facing;
    rim = rim * rim * rim * smoothstep(0.0, 0.18, facing) * 1.6;
    float walls = Honeycomb(direction.xz / (1.0 + abs(direction.y)) * vec2(7.0, 11.0));
    float wave = 1.0 + shimmer * sin(direction.z * 9.0 + 2.0 * sin(direction.x * 5.0 + uTime * 1.7) - uTime * 4.0);
    float near = Saturate(1.0 - distance(direction, vHit.xyz) / flareRadius);
    float flare = flareStrength * near * near;

    float light = (fill + rimStrength * rim) * wave * (1.0 + pattern * (1.6 * walls - 0.3)) + flare * (0.7 + walls);
    vec3 color = vColor.rgb * light + flare * near * near * near;
#ifdef DISSOLVE
    float remains = Remains(direction * 4.0, vHit.w);
    color = remains < 0.0 ? vec3(0.0) : mix(vColor.rgb * 0.7, color, Saturate(remains));
#endif
    oColor = vec4(color * Saturate(vColor.a), 0.0);
}
#endif
