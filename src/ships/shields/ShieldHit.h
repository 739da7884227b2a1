#pragma once

#include "engine/render/Looks.h"
#include "engine/render/MeshRenderer.h"

namespace Quorvex {

/// The mark of a hit: a second shell that flares around one point and fades.
class ShieldHit : public Engine::Component {
public:
    static constexpr float Seconds = 1;

    /// Adds one to a new child of the shield, on the side of `hitPoint`. It removes itself.
    static void Show(Engine::Object& shield, const Engine::ShieldLook& look, Engine::Vector3 hitPoint);

    Engine::Ref<Engine::Transform> HitPoint;

private:
    void OnLateFrame() override;

    Engine::Ref<Engine::MeshRenderer> rend;
    float _age = 0;
};

} // namespace Quorvex
