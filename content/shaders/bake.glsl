// For shaders that paint one face of a cube map.
#include "screen.glsl"

#ifdef FRAGMENT
#include "noise.glsl"

uniform int uFace;
uniform vec4 uParameters[6];

vec3 Direction() {
    vec2 at = vUv * 2.0 - 1.0;
    float side = (uFace & 1) == 0 ? 1.0 : -1.0;
    return normalize(uFace < 2   ? vec3(side, -at.y, -at.x * side)
                     : uFace < 4 ? vec3(at.x, side, at.y * side)
                                 : vec3(at.x * side, -at.y, side));
}
#endif
