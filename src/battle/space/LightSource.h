#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class MeshRenderer;
}

namespace Quorvex {

/// Tells a planet's children "Planet", "Atmosphere" and "Rings" where their sun stands.
class LightSource : public Engine::Component {
public:
    Engine::Ref<Engine::Object> Sun;

private:
    void OnStart() override;
    void OnFrame() override;

    Engine::Ref<Engine::Object> Celestial;
    Engine::Ref<Engine::MeshRenderer> PlanetM;
    Engine::Ref<Engine::MeshRenderer> AtmosphereM;
    Engine::Ref<Engine::MeshRenderer> RingsM;
    Engine::Ref<Engine::Transform> IlluminationSource;
};

} // namespace Quorvex
