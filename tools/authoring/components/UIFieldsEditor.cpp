/*
 * Selects the front object under the pointer on a press, and moves it along while the pointer is
 * held. The selection outlives the release, so others can still read it, until the next press
 * replaces or clears it.
 */
#include "tools/authoring/components/UIFieldsEditor.h"

#include "core/framework/PersonalUtility.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"

namespace Quorvex::Authoring {

void UIFieldsEditor::OnFrame() {
    if (Engine::Input::PointerPressed()) {
        SelectUnderPointer();
    }
    if (Engine::Input::PointerHeld() && selectedUiField) {
        MoveToPointer();
    }
}

void UIFieldsEditor::SelectUnderPointer() {
    if (!m_Raycaster) {
        m_Raycaster = PersonalUtility::FindComponentInScene<Engine::Canvas>();
    }
    m_PointerEventData.Position = Engine::Input::PointerPosition();
    const std::vector<Engine::Object*> hits = m_Raycaster->Raycast(m_PointerEventData.Position);
    selectedUiField = hits.empty() ? nullptr : &Engine::RectOf(*hits.front());
}

void UIFieldsEditor::MoveToPointer() const {
    const Vector3 point = Engine::Camera::Main()->ScreenToWorldPoint({Engine::Input::PointerPosition(), 0.0f});
    Engine::Transform& transform = selectedUiField->GetTransform();
    transform.SetPosition({point.x, 0.0f, point.z});
    // Taking out the local depth keeps the overlay in its parent's plane.
    transform.SetLocalPosition({Vector2(transform.LocalPosition()), 0.0f});

    const float step = selectedUiField->Width() / 2.0f;
    // Cuts toward zero to a whole step: at a width of 48 the step is 24, so 70 becomes 48 and -70
    // becomes -48.
    selectedUiField->SetAnchoredPosition(glm::trunc(selectedUiField->AnchoredPosition() / step) * step);
}

} // namespace Quorvex::Authoring
