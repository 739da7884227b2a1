#include "progression/map/MapStarSystem.h"

#include "engine/camera/Camera.h"
#include "progression/map/LIneRendererController.h"

namespace Quorvex {

void MapStarSystem::OnStart() {
    PlaceIcon();
    ConfigureLines();
}

void MapStarSystem::PlaceIcon() {
    _IconRect->SetScreenPosition(
        Engine::Vector2(Engine::Camera::Main()->WorldToScreenPoint(GetTransform().Position())));
    _IconRect->SetAnchoredPosition(_IconRect->AnchoredPosition() + _IconOffset);
}

void MapStarSystem::ConfigureLines() {
    const Engine::Vector3 from = GetTransform().Position();
    for (const MapConnection& connection : _ConnectedSystems) {
        const Engine::Vector3 to = connection.MapSystem->Position();
        const Engine::Vector3 direction = Engine::Normalized(to - from);
        connection.LineController->SetPoints(from + direction * connection.StartOffset,
                                             to - direction * connection.EndOffset);
    }
}

} // namespace Quorvex
