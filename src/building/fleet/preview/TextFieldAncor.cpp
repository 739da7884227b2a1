/*
 * Projects its own place in the world onto the screen each late frame and moves the label there,
 * and passes its own end on to the label.
 */
#include "building/fleet/preview/TextFieldAncor.h"

#include "engine/camera/Camera.h"

namespace Quorvex {

void TextFieldAncor::OnStart() {
    cam = Engine::Camera::Main();
}

void TextFieldAncor::OnLateFrame() {
    if (Obj && cam) {
        Obj->SetPosition({Vector2(cam->WorldToScreenPoint(GetTransform().Position())), 0.0f});
    }
}

void TextFieldAncor::OnDestroy() {
    if (Obj) {
        Obj->GetObject().Destroy();
    }
}

void TextFieldAncor::ShowLabel(bool shown) {
    if (Obj) {
        Obj->GetObject().SetActive(shown);
    }
}

} // namespace Quorvex
