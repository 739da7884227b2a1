// A white-hot disc in a wide glow, on a quad that always faces the camera.
#include "mesh.glsl"

VARYING vec2 vPlace;
flat VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    vPlace = aPosition.xy * 2.0;
    vColor = uParameters[0] * iColor;
    vec3 position = Origin() + (uRight.xyz * aPosition.x + uUp.xyz * aPosition.y) * sqrt(SquaredScale().x);
    gl_Position = uToClip * vec4(position, 1.0);
}
#endif

#ifdef FRAGMENT
void main() {
    float radius = length(vPlace) + 1e-5;
    float inDiscs = radius / uParameters[1].x;
    float fade = Saturate(1.0 - radius);
    vec2 direction = vPlace / radius;
    float rays = sin(direction.x * 9.0 + uTime * 0.15) * sin(direction.y * 13.0 - uTime * 0.11);
    float corona = 1.15 / (1.0 + inDiscs * inDiscs * (0.75 + 0.13 * rays * Saturate(inDiscs - 1.0)));
    float disc = 1.0 - smoothstep(0.35, 1.2, inDiscs);
    vec3 color = vColor.rgb * (corona * fade + 0.34 * fade * fade) + disc * 0.8;
    oColor = vec4(color * vColor.a, 0.0);
}
#endif
