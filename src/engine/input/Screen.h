#pragma once

#include "base/Vector.h"
#include "engine/scene/Event.h"

/// The surface that the game is shown on, in pixels from the bottom left corner. 1920 x 1080 until it is told more.
namespace Engine::Screen {

/// The part of the screen that no notch or rounded corner hides.
struct Area {
    Base::Vector2 Min;
    Base::Vector2 Max;
};

Base::Vector2Int Size();
int Width();
int Height();
/// Width divided by height.
float Aspect();
Area SafeArea();

/// Raised when the size has changed, between two frames.
Event<>& OnResized();

/// For the window, the driver and tests. The safe area becomes the whole screen.
void SetSize(Base::Vector2Int size);
void SetSafeArea(Area area);

} // namespace Engine::Screen
