/*
 * Replaces the nebulas with a random number of particle clouds that share one tint. The
 * constructor wraps the particle settings in a template, and `CreateNebulas` makes each cloud from
 * it as a child and lists it for the next clearing.
 */
#include "battle/space/Nebulas.h"

#include "battle/space/SpaceContent.h"
#include "battle/space/SpaceDraws.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/World.h"

namespace Quorvex {

Nebulas::Nebulas(const NebulaSettings& settings)
    : _NebulaColors(settings.Colors), _NebulaCountRange(settings.CountRange),
      _NebulaDistanceRange(settings.DistanceRange) {
    // Shared by all clouds and held by the template's function, so it lives on after `settings` is
    // gone.
    const auto recipe = std::make_shared<const Engine::ParticleRecipe>(settings.Particles);
    _NebulaPrefab = {"Nebula", [recipe](Engine::Object& object) -> Engine::ParticleSystem& {
                         return object.Add<Engine::ParticleSystem>(recipe);
                     }};
}

void Nebulas::CreateNebulas() {
    DestroyListed();
    Base::Random& random = Engine::Random();
    const int count = random.Range(_NebulaCountRange.x, _NebulaCountRange.y);
    const Engine::Color color = random.Pick(_NebulaColors);
    for (int i = 0; i < count; ++i) {
        const float distance = SpaceDraws::Within(_NebulaDistanceRange, random);
        const Vector3 direction = Engine::FromEuler(SpaceDraws::Angles(random)) * Engine::Axis::Forward;
        // Dropping z flattens the cloud onto the plane, so it can lie nearer than `distance`: 100
        // along (0.6, 0, 0.8) gives (60, 0, 0).
        const Vector3 position(distance * direction.x, distance * direction.y, 0);
        Engine::ParticleSystem& nebula = _NebulaPrefab.Instantiate(position, {}, &GetObject());
        nebula.Tint = color;
        _InstantiatedObjects.emplace_back(nebula);
    }
}

void Nebulas::ClearNebulas() {
    DestroyListed();
    // Takes the children that are not in the list as well.
    while (GetObject().ChildCount() > 0) {
        GetObject().Child(0).DestroyNow();
    }
}

void Nebulas::DestroyListed() {
    for (const Engine::Ref<Engine::ParticleSystem>& nebula : std::exchange(_InstantiatedObjects, {})) {
        if (nebula) {
            nebula->GetObject().DestroyNow();
        }
    }
}

} // namespace Quorvex
