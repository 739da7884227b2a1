#include "ships/shields/ShieldHit.h"

namespace Quorvex {

ShieldHit& ShieldHit::Build(Engine::Object& shield, const Engine::ShieldLook& look) {
    Engine::Object& object = shield.AddChild("ShieldHit");
    auto& hit = object.Add<ShieldHit>();
    hit.rend = object.Add<Engine::MeshRenderer>(Engine::Mesh::Sphere(), Engine::Material::Shield(look));
    hit.rend->Values.Alpha = 0;
    hit.HitPoint = object.AddChild("HitPoint").GetTransform();
    return hit;
}

void ShieldHit::OnLateFrame() {
    const float left = Engine::Clamp01(1 - _age / Seconds);
    rend->Values.HitPoint = HitPoint->Position();
    rend->Values.Alpha = left * left;
    _age += Engine::Time::Delta();
}

} // namespace Quorvex
