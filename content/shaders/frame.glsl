// What every shader knows of the camera and the light. FrameUniforms in View.cpp mirrors it.
layout(std140) uniform Frame {
    mat4 uToClip;
    vec4 uEye; // w: 1 in perspective, 0 in an orthographic view
    vec4 uRight;
    vec4 uUp;
    vec4 uForward;
    vec4 uToKey;
    vec4 uKeyColor;
    vec4 uFillColor;
    vec4 uAmbientColor;
    vec4 uRimColor;
    vec2 uViewport;
    float uTime;
    float uPixelScale; // 1 when the picture is 720 pixels high
};

vec3 ToEye(vec3 position) {
    return normalize(mix(-uForward.xyz, uEye.xyz - position, uEye.w));
}

float Saturate(float value) {
    return clamp(value, 0.0, 1.0);
}

float Peak(vec3 color) {
    return max(color.r, max(color.g, color.b));
}
