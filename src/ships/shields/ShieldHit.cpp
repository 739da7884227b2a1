#include "ships/shields/ShieldHit.h"
#include "ships/shields/ShieldShell.h"

namespace Quorvex {

void ShieldHit::Show(Engine::Object& shield, const Engine::ShieldLook& look, Engine::Vector3 hitPoint) {
    constexpr float ShellRadius = 0.5f;
    Engine::Object& object = shield.AddChild("ShieldHit");
    auto& hit = object.Add<ShieldHit>();
    hit.rend = AddShieldShell(object, look);
    hit.rend->Values.Alpha = 0;
    hit.HitPoint = object.AddChild("HitPoint").GetTransform();
    hit.HitPoint->SetLocalPosition(Engine::Normalized(shield.GetTransform().InverseTransformPoint(hitPoint)) *
                                   ShellRadius);
    object.DestroyAfter(Seconds);
}

void ShieldHit::OnLateFrame() {
    const float left = Engine::Clamp01(1 - _age / Seconds);
    rend->Values.HitPoint = HitPoint->Position();
    rend->Values.Alpha = left * left;
    _age += Engine::Time::Delta();
}

} // namespace Quorvex
