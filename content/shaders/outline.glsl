// The back faces of a copy of the model, pushed outwards by a few pixels.
#include "mesh.glsl"

flat VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    // Set back, so that it does not show between the parts of one model.
    const float SetBack = 0.35;
    vec3 position = WorldPosition();
    vec4 clip = uToClip * vec4(position - ToEye(position) * SetBack, 1.0);
    vec2 outwards = (uToClip * vec4(WorldNormal(aSmoothNormal), 0.0)).xy * uViewport;
    clip.xy += outwards / max(length(outwards), 1e-4) * uParameters[1].x * uPixelScale * 2.0 / uViewport * clip.w;
    // A colour brighter than white keeps its hue.
    vec4 color = uParameters[0] * iColor;
    vColor = vec4(color.rgb / max(Peak(color.rgb), 1.0), 1.0) * Saturate(color.a) * (1.0 - iSideColor.w);
    gl_Position = clip;
}
#endif

#ifdef FRAGMENT
void main() {
    oColor = vColor;
}
#endif
