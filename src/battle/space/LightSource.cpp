/*
 * Each frame gives the planet's renderers the vector from the planet to its sun, so the lighting
 * follows when either moves; until a sun is set, nothing is written.
 */
#include "battle/space/LightSource.h"

#include "engine/render/MeshRenderer.h"

namespace Quorvex {

void LightSource::OnStart() {
    Celestial = GetObject();
    const auto rendererOf = [this](std::string_view name) {
        const Engine::Object* child = Celestial->FindDescendant(name);
        return child ? child->Get<Engine::MeshRenderer>() : nullptr;
    };
    PlanetM = rendererOf("Planet");
    AtmosphereM = rendererOf("Atmosphere");
    RingsM = rendererOf("Rings");
}

void LightSource::OnFrame() {
    if (!Sun) {
        return;
    }
    IlluminationSource = Sun->GetTransform();
    const Engine::Vector3 toSun = IlluminationSource->Position() - Celestial->GetTransform().Position();
    for (Engine::MeshRenderer* renderer : {PlanetM.Get(), AtmosphereM.Get(), RingsM.Get()}) {
        // A child that was not found at the start, such as missing rings, is skipped.
        if (renderer) {
            renderer->Values.LightSource = toSun;
        }
    }
}

} // namespace Quorvex
