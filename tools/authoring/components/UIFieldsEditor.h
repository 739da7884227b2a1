#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"

namespace Quorvex::Authoring {

/// Lets the pointer drag what lies on the scene's first canvas, in steps of half its width, as seen from above.
class UIFieldsEditor : public Engine::Component {
public:
    /// Empty after a press that hit nothing.
    Engine::Ref<Engine::RectTransform> selectedUiField;

private:
    void OnFrame() override;
    void SelectUnderPointer();
    void MoveToPointer() const;

    Engine::Ref<Engine::Canvas> m_Raycaster;
    Engine::PointerEvent m_PointerEventData;
};

} // namespace Quorvex::Authoring
