/*
 * Sets a camera's vertical field of view now and again after each screen resize, widening it on
 * narrow screens to keep the horizontal view of 16:9.
 */
#include "core/display/WideView.h"

#include "engine/camera/Camera.h"
#include "engine/input/Screen.h"

namespace Quorvex {

void KeepWideView(Engine::Camera& camera, float fieldOfView) {
    const auto fit = [&camera, fieldOfView] {
        // At 4:3 the widening is 1.33, so 60 degrees become about 75. The tangent is scaled
        // because the view's extent grows with it, not with the angle.
        const float widening = std::max(1.0f, 16.0f / 9.0f / Engine::Screen::Aspect());
        camera.FieldOfView = 2.0f * glm::degrees(std::atan(widening * std::tan(glm::radians(fieldOfView / 2.0f))));
    };
    fit();
    Engine::Screen::OnResized().Add(camera, fit);
}

} // namespace Quorvex
