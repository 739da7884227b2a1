#pragma once

namespace Engine {
class MeshRenderer;
class Object;
struct ShieldLook;
} // namespace Engine

namespace Quorvex {

/// Shows a shield's sphere on the object, with fewer triangles when it is small in the picture.
Engine::MeshRenderer& AddShieldShell(Engine::Object& object, const Engine::ShieldLook& look);

} // namespace Quorvex
