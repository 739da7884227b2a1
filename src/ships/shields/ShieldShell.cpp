#include "ships/shields/ShieldShell.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace Quorvex {

Engine::MeshRenderer& AddShieldShell(Engine::Object& object, const Engine::ShieldLook& look) {
    constexpr float CoarseShare = 0.2f;
    constexpr int CoarseSegments = 18;
    static const Engine::MeshPtr coarse = Engine::MeshBuilder().Sphere({}, 0.5f, CoarseSegments).Build();

    auto& shell = object.Add<Engine::MeshRenderer>(Engine::Mesh::Sphere(), Engine::Material::Shield(look));
    shell.DetailLevels = {{CoarseShare, coarse}};
    return shell;
}

} // namespace Quorvex
