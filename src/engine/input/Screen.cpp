/*
 * Keeps the screen's size and safe area for each run and tells listeners when the size changes.
 */
#include "engine/input/Screen.h"

#include "engine/scene/PerRun.h"

namespace Engine::Screen {
namespace {

struct State {
    Base::Vector2Int Size{1920, 1080};
    Area SafeArea{.Max = Size};
    Event<> OnResized;
};

PerRun<State> state;

} // namespace

Base::Vector2Int Size() {
    return state->Size;
}

int Width() {
    return Size().x;
}

int Height() {
    return Size().y;
}

float Aspect() {
    return static_cast<float>(Width()) / static_cast<float>(Height());
}

Area SafeArea() {
    return state->SafeArea;
}

Event<>& OnResized() {
    return state->OnResized;
}

void SetSize(Base::Vector2Int size) {
    // Setting the same size again keeps a safe area set earlier and raises nothing.
    if (size == state->Size) {
        return;
    }
    state->Size = size;
    state->SafeArea = {.Max = size};
    // Raised last, so listeners already see the new size and safe area.
    state->OnResized.Raise();
}

void SetSafeArea(Area area) {
    state->SafeArea = area;
}

} // namespace Engine::Screen
