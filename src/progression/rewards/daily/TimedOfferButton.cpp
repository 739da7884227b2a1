/*
 * Switches a card between its offer and its countdown, of which one text shows at a time;
 * `DisableItem` also updates the timer at once, so no old time appears.
 */
#include "progression/rewards/daily/TimedOfferButton.h"

#include "engine/ui/Image.h"

namespace Quorvex {

void TimedOfferButton::EnableItem() {
    _Background->SetStyle(_EnabledBackground);
    _Icon->Color = _EnabledColor;
    _TimerObject->SetActive(false);
    _InfoTextObject->SetActive(true);
}

void TimedOfferButton::DisableItem() {
    _Background->SetStyle(_DisabledBackground);
    _Icon->Color = _DisabledColor;
    _TimerObject->SetActive(true);
    _InfoTextObject->SetActive(false);
    UpdateTimer();
}

} // namespace Quorvex
