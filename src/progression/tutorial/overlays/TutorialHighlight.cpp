/*
 * Keeps a frame fitted over a control, and turns its image and mask on or off by whether that
 * control shows. OnStart hides both and puts Configure off by one frame; until Configure has run,
 * OnFrame does nothing.
 */
#include "progression/tutorial/overlays/TutorialHighlight.h"

#include "core/framework/PersonalUtility.h"
#include "core/ui/widgets/InverseMaskObject.h"

namespace Quorvex {

void TutorialHighlight::OnStart() {
    _rt = Engine::RectOf(*this);
    _mask = GetObject().GetInChildren<InverseMaskObject>();
    image = GetObject().Get<Engine::Graphic>();
    if (image) {
        image->SetEnabled(false);
    }
    if (_mask) {
        _mask->GetObject().SetActive(false);
    }
    PersonalUtility::DelayByFrames([this] { Configure(); }, 1, *this);
}

void TutorialHighlight::Configure() {
    // Fetched here too, as a caller may run this before OnStart.
    _rt = Engine::RectOf(*this);
    _initialized = true;
    FitToTarget();
}

void TutorialHighlight::OnFrame() {
    if (!_initialized) {
        return;
    }
    FitToTarget();
    if (_mask) {
        _mask->Configure();
        // _wasShowing still holds the previous frame's state here, so the mask waits one frame
        // after the control appears but goes at once with it.
        _mask->GetObject().SetActive(_wasShowing && HasTarget());
    }
    _wasShowing = HasTarget();
}

bool TutorialHighlight::HasTarget() const {
    return HighlightedObj && HighlightedObj->GetObject().IsActive() && HighlightedObj->GetTransform().Scale().x > 0.0f;
}

void TutorialHighlight::FitToTarget() {
    if (image) {
        image->SetEnabled(HasTarget());
    }
    if (HasTarget()) {
        // Padding is the total for both sides: 200 wide with a padding of 20 gives 220, 10 on each
        // side.
        _rt->SetPivot(Vector2(0.5f)).SetAnchors(Vector2(0.0f)).SetSizeDelta(HighlightedObj->Size() + _Padding);
        // By way of the screen, since the control may be on any kind of canvas.
        _rt->SetScreenPosition(HighlightedObj->ScreenRect().Center());
    }
}

} // namespace Quorvex
