/*
 * Derives from a camera the matrices, culling planes and directions that drawing needs, and packs
 * them with the light into the shaders' uniform block. The constructor does the camera's part
 * once; `Apply` adds light, time and picture size.
 */
#include "engine/render/View.h"

#include "engine/camera/Camera.h"
#include "engine/render/ColorVector.h"
#include "engine/render/Environment.h"
#include "engine/render/gl/Device.h"

namespace Engine {
namespace {

/// The block of frame.glsl, member for member.
struct FrameUniforms {
    Matrix4 ToClip;
    Vector4 Eye;
    Vector4 Right;
    Vector4 Up;
    Vector4 Forward;
    Vector4 ToKey;
    Vector4 KeyColor;
    Vector4 FillColor;
    Vector4 AmbientColor;
    Vector4 RimColor;
    Vector2 Viewport;
    float Time;
    float PixelScale;
};

/// The shaders' clock starts again after this many seconds, while a float still holds it finely.
constexpr float ClockPeriod = 3600;

} // namespace

View::View(const Camera& camera)
    : Eye(camera.GetTransform().Position()), Right(camera.GetTransform().Right()), Up(camera.GetTransform().Up()),
      Forward(camera.GetTransform().Forward()), Flipped(camera.Target != nullptr), _layers(camera.Layers) {
    const Matrix4 flip = glm::scale(Matrix4(1), {1, Flipped ? -1 : 1, 1});
    const Matrix4 projection = camera.ProjectionMatrix();
    const Matrix4 view = camera.ViewMatrix();
    // A perspective matrix takes w from the depth; an orthographic one has 0 here.
    Perspective = projection[2].w != 0;
    ToClip = flip * projection * view;
    // Cutting the view down to 3 x 3 drops the camera's position, so the sky does not shift as it
    // moves.
    SkyToClip = flip * Camera::PerspectiveMatrix(camera.FieldOfView, camera.Aspect(), 1, 2) * Matrix4(glm::mat3(view));

    const Matrix4 rows = glm::transpose(ToClip);
    // The picture spans 2w in clip space. With a 60 degree field of view, `projection[1].y` is
    // about 1.73, so at w = 10 the height is about 11.5 units.
    _height = rows[3] * (2 / projection[1].y);
    for (int i = 0; i < static_cast<int>(_planes.size()); ++i) {
        // Inside the picture -w <= x <= w, and likewise for y and z, which gives two planes per
        // row. Dividing by the normal's length makes `Sees` compare true distances with the
        // radius.
        const Vector4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        _planes[i] = plane / std::max(glm::length(Vector3(plane)), 1e-20f);
    }
}

void View::Apply(Gl::Device& device, Vector2Int size) const {
    const Light* light = Find<Light>();
    const Light::Colors colors = light ? light->Tints : Light::Colors();
    // Without a light, the key light comes from above, behind and to the left of the viewer.
    const Vector3 overShoulder = Normalized(Up * 0.75f - Right * 0.5f - Forward * 0.4f);
    const FrameUniforms uniforms{
        .ToClip = ToClip,
        .Eye = {Eye, Perspective ? 1 : 0},
        .Right = {Right, 0},
        .Up = {Up, 0},
        .Forward = {Forward, 0},
        .ToKey = {light ? -light->GetTransform().Forward() : overShoulder, 0},
        .KeyColor = ToVector(colors.Key) * (light ? light->Intensity : 1),
        .FillColor = ToVector(colors.Fill),
        .AmbientColor = ToVector(colors.Ambient),
        .RimColor = ToVector(colors.Rim),
        .Viewport = size,
        .Time = Repeat(Time::Now(), ClockPeriod),
        .PixelScale = static_cast<float>(size.y) / ReferenceHeight,
    };
    device.SetFrameUniforms(std::as_bytes(std::span(&uniforms, 1)));
}

} // namespace Engine
