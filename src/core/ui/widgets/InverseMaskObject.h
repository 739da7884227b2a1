#pragma once

#include "core/ui/Theme.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Quorvex {

/// Darkens everything outside its rectangle, and stops the pointer there: the frame around a control that the
/// tutorial points at.
class InverseMaskObject : public Engine::Component {
public:
    explicit InverseMaskObject(Engine::Color maskColor = Theme::Scrim.WithAlpha(0.7f)) : _MaskColor(maskColor) {}

    bool Initialized() const { return !_maskList.empty(); }
    /// Makes the four panels, once.
    void Initialize();
    /// Lays them around the rectangle; call it again when that has been resized.
    void Configure();

private:
    void OnStart() override { StartRoutine(Coroutine_ConfigureOnceLaidOut()); }
    Engine::Routine Coroutine_ConfigureOnceLaidOut();

    Engine::Ref<Engine::RectTransform> _rt;
    std::vector<Engine::Ref<Engine::Graphic>> _maskList;
    Engine::Color _MaskColor;
};

} // namespace Quorvex
