#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Object.h"

#include <span>

/// The things in space that make the star map a picture. All of it lies round the plane y = 0.
namespace Quorvex::MapScenery {

/// The camera, the sky, the galaxy and the chart's grid.
void BuildSpace();
/// A small star.
void BuildStar(Engine::Object& system, Engine::Color color);
/// A sun with these planets circling it, by their indices in `GameAssets::PlanetsModels`. Gives the outermost orbit's
/// radius.
float BuildSun(Engine::Object& system, Engine::Color color, std::span<const int> planets);

} // namespace Quorvex::MapScenery
