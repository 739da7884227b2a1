/*
 * Switches the colours, knob and check mark to the chosen option and raises that option's event.
 */
#include "core/ui/widgets/MyToggle.h"

#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"

namespace Quorvex {

void MyToggle::ActivateFirstOption(bool instant) {
    _Option1Text->Color = _ActiveColor;
    _HandleImage->Color = _FirstOptionHandleColor;
    Slide(true, instant);
    OnFirstOption.Raise();
    // Flip picks the next option by this flag, and the knob is put back by it when the switch is
    // enabled or resized.
    _firstPointActive = true;
    DeactivateSecondOption();
    // The mark belongs to the first option alone, and a switch without one works too.
    if (_CheckMark) {
        _CheckMark->SetActive(true);
    }
}

void MyToggle::ActivateSecondOption(bool instant) {
    _Option2Text->Color = _ActiveColor;
    _HandleImage->Color = _SecondOptionHandleColor;
    Slide(false, instant);
    OnSecondOption.Raise();
    _firstPointActive = false;
    DeactivateFirstOption();
    if (_CheckMark) {
        _CheckMark->SetActive(false);
    }
}

void MyToggle::DeactivateFirstOption() {
    _Option1Text->Color = _InactiveColor;
}

void MyToggle::DeactivateSecondOption() {
    _Option2Text->Color = _InactiveColor;
}

} // namespace Quorvex
