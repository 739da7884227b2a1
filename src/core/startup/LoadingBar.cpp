/*
 * Starts the bar empty and moves its fill towards the target each frame.
 */
#include "core/startup/LoadingBar.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Quorvex {

void LoadingBar::OnCreate() {
    _FillImage->FillAmount = 0.0f;
}

void LoadingBar::OnFrame() {
    constexpr float GlowOverhang = 70.0f;
    float& fill = _FillImage->FillAmount;
    // In a container 400 wide, a fill of 0.5 makes the glow 270 wide.
    _Highlight->SetWidth(_Container->Width() * fill + GlowOverhang);
    fill = Engine::MoveTowards(fill, _targetProgress, Engine::Time::Delta() * _Speed);
}

} // namespace Quorvex
