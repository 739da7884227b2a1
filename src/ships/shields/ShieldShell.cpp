/*
 * Adds a shield-material sphere with two coarser meshes for small sizes on screen. The coarse
 * meshes are static, built on the first call and shared by every shell.
 */
#include "ships/shields/ShieldShell.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace Quorvex {

Engine::MeshRenderer& AddShieldShell(Engine::Object& object, const Engine::ShieldLook& look) {
    constexpr float CoarseShare = 0.2f;
    constexpr float FarShare = 0.1f;
    constexpr int CoarseSegments = 18;
    constexpr int FarSegments = 12;
    // The radius of 0.5 makes an object's scale its diameter, which shield sizing and hit points
    // rely on.
    static const Engine::MeshPtr coarse = Engine::MeshBuilder().Sphere({}, 0.5f, CoarseSegments).Build();
    static const Engine::MeshPtr far = Engine::MeshBuilder().Sphere({}, 0.5f, FarSegments).Build();

    auto& shell = object.Add<Engine::MeshRenderer>(Engine::Mesh::Sphere(), Engine::Material::Shield(look));
    shell.DetailLevels = {{CoarseShare, coarse}, {FarShare, far}};
    return shell;
}

} // namespace Quorvex
