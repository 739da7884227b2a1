float Hash(vec2 point) {
    vec3 mixed = fract(point.xyx * 0.1031);
    mixed += dot(mixed, mixed.yzx + 33.33);
    return fract((mixed.x + mixed.y) * mixed.z);
}

vec4 Scramble(uvec4 cells) {
    cells = (cells ^ (cells >> 15u)) * 0x2C1B3C6Du;
    return vec4(ivec4(cells >> 8u)) / 16777216.0;
}

// Smooth value noise from 0 to 1, with features about one unit wide.
float Noise(vec3 point) {
    const uvec3 Stride = uvec3(0x8DA6B343u, 0xD8163841u, 0xCB1AB31Fu);
    vec3 cell = floor(point);
    vec3 along = point - cell;
    along = along * along * (3.0 - 2.0 * along);
    uvec3 corner = uvec3(ivec3(cell)) * Stride;
    uvec4 face = corner.x + corner.y + corner.z + uvec4(0u, Stride.x, Stride.y, Stride.x + Stride.y);
    vec4 values = mix(Scramble(face), Scramble(face + Stride.z), along.z);
    vec2 pair = mix(values.xy, values.zw, along.y);
    return mix(pair.x, pair.y, along.x);
}

// Layers of ever finer noise, from 0 to 1 and mostly near the middle.
float Clouds(vec3 point, int octaves) {
    const mat3 Turn = mat3(0.0, 1.6, 1.2, -1.6, 0.72, -0.96, -1.2, -0.96, 1.28);
    float sum = 0.0;
    float weight = 1.0;
    float total = 0.0;
    for (int octave = 0; octave < octaves; ++octave) {
        point = Turn * point;
        sum += weight * Noise(point * 0.5);
        total += weight;
        weight *= 0.55;
    }
    return sum / total;
}

// Below 0 where a surface has dissolved, and 0 to 1 across the burning edge of what is left.
float Remains(vec3 point, float dissolved) {
    float grain = 0.7 * Noise(point) + 0.3 * Noise(point * 3.1);
    return (grain - mix(-0.05, 1.0, dissolved)) / 0.08;
}
