// A hull as a tinted, glassy drawing of itself.
#include "mesh.glsl"

VARYING vec4 vColor;
VARYING vec4 vEdges;

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    vec3 normal = WorldNormal(aNormal);
    float rim = 1.0 - abs(dot(normal, ToEye(position)));
    float shade = 0.5 + 0.5 * dot(normal, normalize(uUp.xyz - 0.6 * uRight.xyz - 0.5 * uForward.xyz));
    float brightness = 0.1 + 0.6 * shade * Peak(aColor.rgb) + 0.45 * rim * rim + 0.45 * max(aChannels.x, aChannels.y);
    // The object's colour replaces the material's, unless it is plain white.
    vec3 tint = iColor.rgb == vec3(1.0) ? uParameters[0].rgb : iColor.rgb;
    vColor = vec4(tint * brightness, uParameters[0].a * iColor.a);
    vEdges = aEdges;
    gl_Position = uToClip * vec4(position, 1.0);
}
#endif

#ifdef FRAGMENT
void main() {
    vec3 line = vColor.rgb / max(Peak(vColor.rgb), 0.01);
    oColor = vec4(mix(vColor.rgb, line, 0.6 * Seam(vEdges)), 1.0) * vColor.a;
}
#endif
