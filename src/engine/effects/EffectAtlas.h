#pragma once

#include "engine/effects/EffectShape.h"
#include "engine/math/Geometry.h"
#include "engine/render/Picture.h"

/// The one picture that holds every `EffectShape`, painted from formulas.
namespace Engine::EffectAtlas {

Picture Paint();
/// A shape's texture coordinates, from its top (forward) left corner to its bottom right.
Rect Cell(EffectShape shape);

} // namespace Engine::EffectAtlas
