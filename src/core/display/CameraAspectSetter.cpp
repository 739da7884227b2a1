/*
 * Refits an orthographic camera at the start and after each screen resize, working from the size
 * it was authored with.
 */
#include "core/display/CameraAspectSetter.h"

#include "engine/camera/Camera.h"
#include "engine/input/Screen.h"

namespace Quorvex {

void CameraAspectSetter::OnStart() {
    if (!Cam) {
        Cam = GetObject().Get<Engine::Camera>();
    }
    // Must be saved before the first Fit, which overwrites OrthographicSize; later fits would
    // otherwise build on a fitted size.
    _authoredSize = Cam->OrthographicSize;
    Fit();
    Engine::Screen::OnResized().Add(this, &CameraAspectSetter::Fit);
}

void CameraAspectSetter::Fit() {
    const float width = _authoredSize * Cam->Aspect();
    // With an authored size of 5, an aspect of 0.5 and a CameraWidth of 4, the half width is 2.5,
    // so the size becomes 8. An exact match keeps the authored size.
    if (width < CameraWidth) {
        Cam->OrthographicSize = CameraWidth / Cam->Aspect();
    } else {
        Cam->OrthographicSize = width > CameraWidth ? CameraHeight : _authoredSize;
    }
}

} // namespace Quorvex
