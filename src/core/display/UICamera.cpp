/*
 * Builds a canvas whose rectangle defines the interface's coordinates, with a disabled camera that
 * mirrors its height. FitCamera keeps the two in step whenever the rectangle is resized, and
 * LocalPointOf converts elements into this frame.
 */
#include "core/display/UICamera.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"

namespace Quorvex {

UICamera& UICamera::Build() {
    const Engine::BuildScope scope;
    Engine::RectTransform& screen = Engine::Canvas::Create("UICamera").GetRect();
    auto& frame = screen.Add<UICamera>();
    frame.Cam = screen.Add<Engine::Camera>();
    frame.Cam->SetEnabled(false);
    frame.Cam->Orthographic = true;
    frame.FitCamera();
    screen.OnResized.Add(&frame, &UICamera::FitCamera);
    return frame;
}

Vector3 UICamera::LocalPointOf(const Engine::Transform& element) const {
    const auto* rect = element.GetObject().Get<Engine::RectTransform>();
    // A UI rectangle counts by its centre on the screen, other objects by their position.
    const Vector3 point = rect != nullptr ? Vector3(rect->ScreenRect().Center(), 0.0f) : element.Position();
    return GetTransform().InverseTransformPoint(point);
}

void UICamera::FitCamera() {
    // The orthographic size is half the view's height, so a canvas 1920 units high gives 960.
    Cam->OrthographicSize = Engine::RectOf(*this).Height() / 2.0f;
}

} // namespace Quorvex
