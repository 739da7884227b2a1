/*
 * Sets the fill's width to a share of the frame's width, which is measured on first use and then
 * kept.
 */
#include "core/ui/widgets/FillBar.h"

namespace Quorvex {

void FillBar::Init() {
    if (!std::exchange(_initialized, true)) {
        _startSize = _SizeRect->Width();
    }
}

void FillBar::SetFill(float amount) {
    Init();
    _FillRect->SetSizeDelta({Engine::Clamp01(amount) * _startSize, _FillRect->SizeDelta().y});
}

} // namespace Quorvex
