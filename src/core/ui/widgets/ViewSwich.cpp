/*
 * Colours the chosen half, slides the knob and raises one of four events, picked by the option and
 * by whether the change is instant.
 */
#include "core/ui/widgets/ViewSwich.h"

#include "engine/ui/Text.h"

namespace Quorvex {

void ViewSwich::Activate(bool first, bool instant) {
    Tint(first, _ActiveColor);
    Slide(first, instant);
    if (first) {
        (instant ? OnFirstOptionInstant : OnFirstOption).Raise();
    } else {
        (instant ? OnSecondOptionInstant : OnSecondOption).Raise();
    }
    // Flip reads this to choose the next view, and PlaceKnob to find the knob's place.
    _firstPointActive = first;
    Tint(!first, _InactiveColor);
}

void ViewSwich::Tint(bool first, Engine::Color color) {
    (first ? _Option1Icon : _Option2Icon)->Color = color;
    (first ? _Option1Text : _Option2Text)->Color = color;
}

} // namespace Quorvex
