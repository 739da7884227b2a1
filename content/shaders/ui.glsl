// Every canvas is drawn with this. Shapes, soft edges and masks are all geometry, so a pixel costs one texture read.

VARYING vec2 uv;
VARYING vec4 tint; // Premultiplied.

#ifdef VERTEX
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inTint;

uniform mat4 toClip;

void main() {
    uv = inUv;
    tint = inTint;
    gl_Position = toClip * vec4(inPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D picture;

out vec4 color;

void main() {
    color = texture(picture, uv) * tint;
}
#endif
