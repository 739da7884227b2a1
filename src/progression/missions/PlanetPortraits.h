#pragma once

#include "core/framework/SceneSingleton.h"
#include "engine/ui/Sprite.h"

#include <map>

namespace Quorvex {

/// Pictures of the planet models for the interface, each taken once by a camera of its own.
class PlanetPortraits : public SceneSingleton<PlanetPortraits> {
public:
    /// Where the planets sit for their pictures. No other camera may see it.
    static constexpr Engine::Layer StudioLayer{21};
    /// How much of the picture's width the globe takes; the rest is room for air and rings.
    static constexpr float GlobeShare = 0.54f;

    /// By the index in `GameAssets::PlanetsModels`.
    Engine::SpritePtr Of(int planetIndex);

private:
    std::map<int, Engine::SpritePtr> _portraits;
};

} // namespace Quorvex
