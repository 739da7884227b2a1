// Paints a planet: its colours by day, and in alpha the lights of its night side.
#include "bake.glsl"

#ifdef FRAGMENT
void main() {
    vec3 low = uParameters[0].rgb;
    vec3 middle = uParameters[1].rgb;
    vec3 high = uParameters[2].rgb;
    vec3 seed = uParameters[4].xyz;
    float iceCaps = uParameters[4].w;
    float seaLevel = mix(0.2, 0.8, uParameters[5].x);
    float cloudCover = uParameters[5].y;
    float banding = uParameters[5].z;
    float scale = uParameters[5].w;

    vec3 direction = Direction();
    vec3 point = direction * scale + seed;
    float height = Clouds(point, 6);
    float land = smoothstep(seaLevel - 0.006, seaLevel + 0.006, height);
    vec3 sea = low * (0.75 + 0.55 * smoothstep(seaLevel - 0.14, seaLevel, height));
    vec3 color = mix(sea, mix(middle, high, smoothstep(seaLevel, seaLevel + 0.22, height)), land);

    float latitude = direction.y * 7.0 + (height - 0.5) * 1.3;
    float stripe = 0.65 * Noise(seed + vec3(0.0, latitude, 0.0)) + 0.35 * Noise(seed + vec3(5.0, latitude * 3.3, 0.0));
    vec3 bands = mix(mix(low, middle, smoothstep(0.2, 0.5, stripe)), high, smoothstep(0.5, 0.8, stripe));
    color = mix(color, bands, banding);

    float ice = smoothstep(0.0, 0.05, abs(direction.y) + (height - 0.5) * 0.5 - mix(1.25, 0.55, iceCaps));
    float weather = Clouds(point * vec3(1.3, 2.8, 1.3) + height * 1.8 + 40.0, 5);
    float clouds = smoothstep(0.0, 0.25, weather - mix(0.85, 0.3, cloudCover));
    color = mix(color, vec3(0.86, 0.91, 0.97), max(ice, 0.85 * clouds));

    float coast = land * (1.0 - smoothstep(seaLevel + 0.02, seaLevel + 0.12, height));
    float towns = smoothstep(0.55, 0.95, Noise(direction * 130.0)) * smoothstep(0.4, 0.75, Noise(point * 7.0));
    oColor = vec4(color, coast * towns * (1.0 - clouds) * (1.0 - ice) * (1.0 - banding));
}
#endif
