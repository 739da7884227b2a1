// Paints the nebula. It is stored at twice its brightness, which halves the steps between dark shades.
#include "bake.glsl"

#ifdef FRAGMENT
void main() {
    vec3 ground = uParameters[0].rgb;
    vec3 highlight = uParameters[3].rgb;
    vec3 seed = uParameters[4].xyz;
    float density = uParameters[5].x;
    float scale = uParameters[5].y;
    float dust = uParameters[5].z;

    vec3 point = Direction() * scale + seed;
    vec3 swirl = vec3(Noise(point * 1.6 + 11.0), Noise(point * 1.6 + 23.0), Noise(point * 1.6 + 37.0)) - 0.5;
    float gas = Clouds(point * 1.4 + swirl * 0.7, 6) + 0.3 * (density - 0.5);
    float lanes = Clouds(point * 2.6 - swirl * 0.9 + 50.0, 5);
    float hue = smoothstep(0.3, 0.7, Noise(point * 0.9 + 71.0) + 0.5 * (lanes - 0.5));

    vec3 tint = mix(uParameters[1].rgb, uParameters[2].rgb, hue);
    float body = smoothstep(0.25, 0.75, gas);
    float core = smoothstep(0.52, 0.88, gas);
    float wisps = max(1.0 - abs(lanes - 0.46) * 7.0, 0.0);
    vec3 color = tint * (0.12 + 0.88 * body) * (1.0 + 0.22 * wisps * wisps * body) + highlight * core * core;
    color *= 1.0 - dust * smoothstep(0.5, 0.72, lanes);
    oColor = vec4((ground + color) * 2.0, 1.0);
}
#endif
