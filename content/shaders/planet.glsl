// A globe whose surface planet-bake.glsl has painted into a cube map.
#include "mesh.glsl"

VARYING vec3 vLocal;
VARYING vec3 vAngles; // the cosines to the sun, the camera and the sun's reflection

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    vec3 normal = WorldNormal(aNormal);
    vec3 toEye = ToEye(position);
    vLocal = aPosition;
    vAngles = normal * mat3(ToSun(), toEye, normalize(ToSun() + toEye));
    gl_Position = uToClip * vec4(position, 1.0);
}
#endif

#ifdef FRAGMENT
uniform mediump samplerCube uTexture;

void main() {
    vec4 surface = texture(uTexture, vLocal);
    float day = smoothstep(-0.18, 0.75, vAngles.x);
    float night = 1.0 - smoothstep(-0.2, 0.12, vAngles.x);
    vec3 light = uKeyColor.rgb * day * (0.46 + 0.22 * Saturate(vAngles.y)) + uAmbientColor.rgb * 0.7;
    float sheen = Saturate(vAngles.z);
    sheen *= sheen * sheen;
    sheen *= sheen * sheen;
    vec3 color = surface.rgb * light * (1.0 + 0.12 * sheen) + uParameters[3].rgb * surface.a * night;
    oColor = vec4(color, 1.0);
}
#endif
