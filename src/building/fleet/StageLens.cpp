/*
 * Replaces the camera's projection late in the frame, scaled and shifted to fit the stage.
 */
#include "building/fleet/StageLens.h"

#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Quorvex {

StageLens::StageLens(Engine::Camera& camera, Engine::RectTransform& stage, float aspect)
    : _camera(camera), _stage(stage), _aspect(aspect) {}

void StageLens::OnLateFrame() {
    const Engine::Rect stage = _stage->ScreenRect();
    if (stage.IsEmpty()) {
        return;
    }
    const Vector2 screen(_camera->PixelSize());
    // The larger view of the given aspect that still fits: an 800 by 600 stage at aspect 2 gives
    // 400.
    const float viewHeight = std::min(stage.Height(), stage.Width() / _aspect);
    Engine::Matrix4 projection = Engine::Camera::OrthographicMatrix(
        _camera->OrthographicSize * screen.y / viewHeight, _camera->Aspect(), _camera->NearPlane, _camera->FarPlane);
    // Maps the centre from pixels to -1..1: x = 1440 of 1920 gives 0.5.
    const Vector2 shift = 2.0f * stage.Center() / screen - 1.0f;
    projection[3].x += shift.x;
    projection[3].y += shift.y;
    _camera->CustomProjection = projection;
}

} // namespace Quorvex
