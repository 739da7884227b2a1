#pragma once

#include "engine/render/Looks.h"
#include "engine/render/MeshRenderer.h"

namespace Quorvex {

/// The mark of a hit: a second shell that flares around one point and fades.
class ShieldHit : public Engine::Component {
public:
    static constexpr float Seconds = 1;

    /// Shows one on the side of `hitPoint`, on a child of the shield. It goes out by itself; `hits` keeps it for a
    /// later hit, and a new one is added only while all of them are showing.
    static void Show(std::vector<Engine::Ref<ShieldHit>>& hits, Engine::Object& shield, const Engine::ShieldLook& look,
                     Engine::Vector3 hitPoint);
    /// Adds hidden ones until `hits` holds `count`, as a battle does while it loads.
    static void Prepare(std::vector<Engine::Ref<ShieldHit>>& hits, Engine::Object& shield,
                        const Engine::ShieldLook& look, int count);

    Engine::Ref<Engine::Transform> HitPoint;

private:
    static ShieldHit& Add(std::vector<Engine::Ref<ShieldHit>>& hits, Engine::Object& shield,
                          const Engine::ShieldLook& look);
    void OnLateFrame() override;

    Engine::Ref<Engine::MeshRenderer> rend;
    float _age = 0;
};

} // namespace Quorvex
