/*
 * Answers pointer queries from the canvas registry's list of on-screen graphics and hands keyboard
 * selection to its router; nothing is stored here.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/system/CanvasRegistry.h"

namespace Engine::EventSystem {

std::vector<Object*> Raycast(Vector2 screenPoint) {
    const GraphicList& graphics = CanvasRegistry::Get().OnScreen();
    std::vector<Object*> objects;
    for (const auto* hit = graphics.Hit(screenPoint); hit != nullptr; hit = graphics.Hit(screenPoint, hit)) {
        // Only neighbouring hits are compared: two graphics of one object in a row give one entry,
        // but hits parted by another object's give two.
        if (Object* object = &hit->Graphic->GetObject(); objects.empty() || objects.back() != object) {
            objects.push_back(object);
        }
    }
    return objects;
}

Object* TopHit(Vector2 screenPoint) {
    const GraphicList::Entry* hit = CanvasRegistry::Get().OnScreen().Hit(screenPoint);
    return hit ? &hit->Graphic->GetObject() : nullptr;
}

bool IsPointerOverUi() {
    return TopHit(Input::PointerPosition()) != nullptr;
}

Object* Selected() {
    return CanvasRegistry::Get().Router().Selected();
}

void SetSelected(Object* object) {
    CanvasRegistry::Get().Router().Select(object);
}

} // namespace Engine::EventSystem
