#pragma once

#include "engine/ui/RectTransform.h"

namespace Quorvex {

class LIneRendererController;

/// A star on the map. It keeps its icon beside itself on the screen, and lays the lines to its neighbours.
class MapStarSystem : public Engine::Component {
public:
    struct MapConnection {
        // The gaps that the line leaves at its two stars.
        float StartOffset = 0.0f;
        float EndOffset = 0.0f;
        Engine::Ref<Engine::Transform> MapSystem;
        Engine::Ref<LIneRendererController> LineController;
    };

    /// The icon is on an overlay canvas; the offset is in canvas units.
    MapStarSystem(Engine::RectTransform& icon, Engine::Vector2 iconOffset) : _IconRect(icon), _IconOffset(iconOffset) {}

    /// Its line is laid when the system starts.
    void Connect(const MapConnection& connection) { _ConnectedSystems.push_back(connection); }
    void ConfigureLines();

    /// Raised by `MapSceneManager` for a short tap on the system's collider.
    Engine::Event<> OnClick;

private:
    void OnStart() override;
    /// After the camera has moved.
    void OnLateFrame() override { PlaceIcon(); }
    void PlaceIcon();

    std::vector<MapConnection> _ConnectedSystems;
    Engine::Ref<Engine::RectTransform> _IconRect;
    Engine::Vector2 _IconOffset;
};

} // namespace Quorvex
