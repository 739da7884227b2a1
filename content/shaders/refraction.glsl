// A lens that bends the copy of the screen behind it.
#include "mesh.glsl"

VARYING vec4 vBend; // xy: the normal as seen; z: facing; w: distortion
VARYING vec4 vOffset; // xy: the lens's size on screen
flat VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    vec3 normal = WorldNormal(aNormal);
    vec4 centre = uToClip * vec4(Origin(), 1.0);
    gl_Position = uToClip * vec4(position, 1.0);
    vBend = vec4(dot(normal, uRight.xyz), dot(normal, uUp.xyz), dot(normal, ToEye(position)), iPoint.w);
    vOffset = vec4(0.5 * (gl_Position.xy - centre.xy * gl_Position.w / max(centre.w, 1e-3)), 0.0, gl_Position.w);
    vColor = uParameters[0] * iColor;
}
#endif

#ifdef FRAGMENT
uniform sampler2D uTexture;

void main() {
    float facing = Saturate(vBend.z);
    float ripple = 0.25 * sin(length(vBend.xy) * 18.0 - uTime * 9.0);
    vec2 bend = vOffset.xy / vOffset.w * vBend.w * facing * (1.4 + ripple);
    vec3 behind = texture(uTexture, gl_FragCoord.xy / uViewport + bend).rgb;
    float rim = pow(1.0 - facing, 2.5);
    vec3 glow = vColor.rgb * (1.3 * rim + 0.08 + Saturate(vBend.w) * (0.12 + 0.3 * ripple));
    oColor = vec4(behind + glow, 1.0) * Saturate(vColor.a) * smoothstep(0.0, 0.15, facing);
}
#endif
