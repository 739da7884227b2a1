/*
 * Picks the main camera, builds view and projection matrices and converts points between world,
 * viewport and screen. Screen conversions scale by the pixel size and go through the viewport
 * ones, which use `ProjectionMatrix`, so a custom projection applies to them all.
 */
#include "engine/camera/Camera.h"

#include "engine/input/Screen.h"
#include "engine/render/Texture.h"

namespace Engine {

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : All()) {
        // On equal `Order` the first in the list wins.
        if (camera->IsMain && !camera->Target && !camera->OverOverlay && (!main || camera->Order < main->Order)) {
            main = camera;
        }
    }
    return main;
}

Vector2Int Camera::PixelSize() const {
    // At least 1 by 1, so that `Aspect` does not divide by 0 when the screen has no size.
    return Target ? Vector2Int(Target->Width(), Target->Height()) : glm::max(Screen::Size(), 1);
}

float Camera::Aspect() const {
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

Matrix4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // Undoes the position first and then the rotation; for a unit quaternion the conjugate is the
    // inverse.
    return glm::translate(glm::mat4_cast(glm::conjugate(transform.Rotation())), -transform.Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    if (CustomProjection) {
        return *CustomProjection;
    }
    return Orthographic ? OrthographicMatrix(OrthographicSize, Aspect(), NearPlane, FarPlane)
                        : PerspectiveMatrix(FieldOfView, Aspect(), NearPlane, FarPlane);
}

Matrix4 Camera::PerspectiveMatrix(float fieldOfView, float aspect, float nearPlane, float farPlane) {
    return glm::perspectiveLH_NO(fieldOfView * DegreesToRadians, aspect, nearPlane, farPlane);
}

Matrix4 Camera::OrthographicMatrix(float size, float aspect, float nearPlane, float farPlane) {
    return glm::orthoLH_NO(-size * aspect, size * aspect, -size, size, nearPlane, farPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    constexpr float SmallestDivisor = 1e-6f;
    const Transform& transform = GetTransform();
    const Vector3 local = transform.InverseTransformDirection(world - transform.Position());
    const Vector4 clip = ProjectionMatrix() * Vector4(local, 1);
    // In perspective w is the distance ahead, which is 0 in the camera's own plane.
    const float divisor = std::abs(clip.w) < SmallestDivisor ? SmallestDivisor : clip.w;
    return {Vector2(clip) / divisor * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Matrix4 projection = ProjectionMatrix();
    // Finds w and any offset of the axis at this depth, then solves for x and y without inverting
    // the matrix. This needs a projection where x and y do not affect each other or w. With a 90
    // degree view and aspect 1, viewport x = 1 at depth 10 gives local x = 10.
    const Vector4 onAxis = projection * Vector4(0, 0, viewport.z, 1);
    const Vector2 clip = (Vector2(viewport) * 2.0f - 1.0f) * onAxis.w;
    const Vector2 local = (clip - Vector2(onAxis)) / Vector2(projection[0].x, projection[1].y);
    return GetTransform().Position() + GetTransform().TransformDirection({local, viewport.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return WorldToViewportPoint(world) * Vector3(PixelSize(), 1);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(screen / Vector3(PixelSize(), 1));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    // Two points on the same pixel give the direction for perspective and orthographic views
    // alike; the planes must differ.
    const Vector3 start = ScreenToWorldPoint({screen, NearPlane});
    return {start, Normalized(ScreenToWorldPoint({screen, FarPlane}) - start)};
}

} // namespace Engine
