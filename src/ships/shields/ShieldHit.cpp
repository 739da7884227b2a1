/*
 * Keeps a reusable set of flaring shells for each caller's list. `Show` restarts a hidden mark or
 * adds one, `OnLateFrame` fades it and hides it again, and being inactive is what marks it as
 * free.
 */
#include "ships/shields/ShieldHit.h"
#include "ships/shields/ShieldShell.h"

namespace Quorvex {

void ShieldHit::Show(std::vector<Engine::Ref<ShieldHit>>& hits, Engine::Object& shield, const Engine::ShieldLook& look,
                     Engine::Vector3 hitPoint) {
    constexpr float ShellRadius = 0.5f;
    // References to destroyed marks go first, since the search below dereferences each one.
    std::erase_if(hits, [](const Engine::Ref<ShieldHit>& hit) { return !hit; });
    const auto done =
        std::ranges::find_if(hits, [](const Engine::Ref<ShieldHit>& hit) { return !hit->GetObject().IsActiveSelf(); });
    ShieldHit* hit = done != hits.end() ? done->Get() : &Add(hits, shield, look);
    hit->_age = 0;
    hit->rend->Values.Alpha = 0;
    // Normalising in the shield's local space puts the point on the sphere of radius 0.5, which
    // the shield's scale then stretches to the ellipsoid. The radius must match that of the shell
    // meshes.
    hit->HitPoint->SetLocalPosition(Engine::Normalized(shield.GetTransform().InverseTransformPoint(hitPoint)) *
                                    ShellRadius);
    hit->GetObject().SetActive(true);
}

void ShieldHit::Prepare(std::vector<Engine::Ref<ShieldHit>>& hits, Engine::Object& shield,
                        const Engine::ShieldLook& look, int count) {
    hits.reserve(static_cast<std::size_t>(count));
    while (static_cast<int>(hits.size()) < count) {
        Add(hits, shield, look).GetObject().SetActive(false);
    }
}

ShieldHit& ShieldHit::Add(std::vector<Engine::Ref<ShieldHit>>& hits, Engine::Object& shield,
                          const Engine::ShieldLook& look) {
    Engine::Object& object = shield.AddChild("ShieldHit");
    auto& hit = object.Add<ShieldHit>();
    hit.rend = AddShieldShell(object, look);
    hit.rend->Values.Alpha = 0;
    hit.HitPoint = object.AddChild("HitPoint").GetTransform();
    hits.emplace_back(hit);
    return hit;
}

void ShieldHit::OnLateFrame() {
    if (_age >= Seconds) {
        GetObject().SetActive(false);
        return;
    }
    const float left = Engine::Clamp01(1 - _age / Seconds);
    // Read anew each frame, so the flare follows a moving ship.
    rend->Values.HitPoint = HitPoint->Position();
    // Squared for a quick drop with a soft tail: halfway through, alpha is 0.25.
    rend->Values.Alpha = left * left;
    _age += Engine::Time::Delta();
}

} // namespace Quorvex
