#pragma once

#include "engine/ui/PointerHandlers.h"

/// Asks the canvases what is under a point. Pointer events are sent by themselves, at the start of each frame, for as
/// long as there is a canvas. Points are screen pixels from the bottom left corner.
namespace Engine::EventSystem {

/// The objects of all graphics that catch the pointer there, topmost first.
std::vector<Object*> Raycast(Vector2 screenPoint);
/// Null when there is none.
Object* TopHit(Vector2 screenPoint);
bool IsPointerOverUi();

/// The object that has the keyboard; may be null.
Object* Selected();
void SetSelected(Object* object);

} // namespace Engine::EventSystem
