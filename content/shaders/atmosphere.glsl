// Air around a planet, on a somewhat larger sphere: brightest where the line of sight grazes the ground.
#include "mesh.glsl"

VARYING vec3 vFromCentre; // in radii of the shell
VARYING vec3 vSight;
flat VARYING vec3 vToSun;
flat VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    vFromCentre = normalize(position - Origin());
    vSight = mix(uForward.xyz, position - uEye.xyz, uEye.w);
    vToSun = ToSun();
    vColor = uParameters[0] * iColor;
    gl_Position = uToClip * vec4(position, 1.0);
}
#endif

#ifdef FRAGMENT
void main() {
    float ground = uParameters[1].x;
    vec3 sight = normalize(vSight);
    float height = length(vFromCentre - sight * dot(vFromCentre, sight));
    float above = Saturate((0.995 - height) / (0.995 - ground));
    float across = min(height / ground, 1.0);
    float grazing = 1.0 - sqrt(1.0 - across * across * 0.97);
    float density = above * above * above * (0.1 + 0.95 * grazing * grazing);
    float day = smoothstep(-0.55, 0.55, dot(vFromCentre, vToSun) + 0.35 * Saturate(dot(sight, vToSun)) * grazing);
    float amount = density * (0.2 + 0.8 * day) * vColor.a;
    oColor = vec4((0.85 * vColor.rgb + 0.15 * density * day) * amount, 0.85 * amount);
}
#endif
