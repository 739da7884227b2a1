#pragma once

#include "base/Vector.h"

namespace Engine {
class Object;
class RectTransform;
} // namespace Engine

/// What the splash and the login scene have in common.
namespace Quorvex::TitleArt {

/// A root with the camera: a planet's lit rim rising under the logo, before a nebula.
Engine::Object& BuildBackdrop();
/// The emblem, the name and the motto, a little above the middle of `parent`.
Engine::RectTransform& BuildLogo(const Engine::RectTransform& parent);
/// Makes an object the blue planet of the title and the home screen; its air is `airScale` times as large.
void AddHomePlanet(Engine::Object& planet, Base::Vector3 toSun, float iceCaps, float airScale);

} // namespace Quorvex::TitleArt
