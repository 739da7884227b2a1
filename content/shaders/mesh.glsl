// The inputs of every material. MeshPass.cpp feeds them; Material.cpp says what uParameters holds for each shader.
#include "frame.glsl"

uniform vec4 uParameters[6];

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aChannels; // side colour, emission, gloss
layout(location = 5) in vec4 aEdges;
layout(location = 6) in vec3 aSmoothNormal;
layout(location = 7) in vec4 iRowX;
layout(location = 8) in vec4 iRowY;
layout(location = 9) in vec4 iRowZ;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iSideColor;  // w: dissolved
layout(location = 12) in vec4 iPoint;      // the hit point or the direction to the sun; w: distortion

vec3 Origin() {
    return vec3(iRowX.w, iRowY.w, iRowZ.w);
}

vec3 SquaredScale() {
    return max(iRowX.xyz * iRowX.xyz + iRowY.xyz * iRowY.xyz + iRowZ.xyz * iRowZ.xyz, 1e-12);
}

vec3 WorldPosition() {
    return vec4(aPosition, 1.0) * mat3x4(iRowX, iRowY, iRowZ);
}

vec3 WorldNormal(vec3 normal) {
    return normalize(normal / SquaredScale() * mat3(iRowX.xyz, iRowY.xyz, iRowZ.xyz));
}

vec3 LocalVector(vec3 world) {
    return mat3(iRowX.xyz, iRowY.xyz, iRowZ.xyz) * world / SquaredScale();
}

// Bodies in the sky are lit from their own sun when they are told of one.
vec3 ToSun() {
    return dot(iPoint.xyz, iPoint.xyz) > 0.0 ? normalize(iPoint.xyz) : uToKey.xyz;
}
#endif

#ifdef FRAGMENT
out vec4 oColor;

// 1 on the seam around a panel, fading as the panel gets too small on screen to show one.
float Seam(vec4 edges) {
    vec4 perPixel = fwidth(edges) + 1e-5;
    vec4 pixels = edges / perPixel;
    float nearest = min(min(pixels.x, pixels.y), min(pixels.z, pixels.w));
    float fineness = max(max(perPixel.x, perPixel.y), max(perPixel.z, perPixel.w));
    return Saturate(0.35 + 0.7 * uPixelScale - nearest) * Saturate(1.25 - 3.5 * fineness);
}
#endif
