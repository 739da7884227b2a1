// Stars are points, not part of the cube map, so that they are sharp at any resolution.
#include "frame.glsl"

flat VARYING vec3 vColor;

#ifdef VERTEX
uniform mat4 uSkyToClip;
layout(location = 0) in vec4 aStar; // w: its width in pixels
layout(location = 1) in vec4 aColor;

void main() {
    float width = aStar.w * uPixelScale;
    gl_PointSize = max(width, 2.5);
    vColor = aColor.rgb * width / gl_PointSize;
    vec4 clip = uSkyToClip * vec4(aStar.xyz, 0.0);
    gl_Position = vec4(clip.xy, clip.w * 0.9999999, clip.w);
}
#endif

#ifdef FRAGMENT
out vec4 oColor;

void main() {
    float light = Saturate(1.0 - 2.0 * length(gl_PointCoord - 0.5));
    oColor = vec4(vColor * light * light * 1.8, 0.0);
}
#endif
