#include "mesh.glsl"

VARYING vec4 vColor;
VARYING vec2 vUv;
#ifdef DISSOLVE
VARYING vec4 vDissolve;
#endif

#ifdef VERTEX
void main() {
    vColor = aColor * uParameters[0] * iColor;
    vUv = aUv;
#ifdef DISSOLVE
    vDissolve = vec4(aPosition * sqrt(SquaredScale() / SquaredScale().y) * uParameters[1].y, iSideColor.w);
#endif
    gl_Position = uToClip * vec4(WorldPosition(), 1.0);
}
#endif

#ifdef FRAGMENT
#include "noise.glsl"

uniform sampler2D uTexture;

void main() {
    vec4 color = texture(uTexture, vUv) * vec4(vColor.rgb * vColor.a, vColor.a);
#ifdef DISSOLVE
    float remains = Remains(vDissolve.xyz, vDissolve.w);
    if (remains < 0.0) {
        discard;
    }
    color.rgb = mix(uParameters[2].rgb * color.a, color.rgb, Saturate(remains));
#endif
    oColor = vec4(color.rgb, color.a * uParameters[1].x);
}
#endif
