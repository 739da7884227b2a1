#pragma once

#include "core/quality/NebulasMarker.h"
#include "engine/math/Color.h"
#include "engine/scene/Template.h"

#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Quorvex {

struct NebulaSettings;

/// Scatters clouds of particles, all of one colour, over the world's xy plane.
class Nebulas : public NebulasMarker {
public:
    explicit Nebulas(const NebulaSettings& settings);

    /// Replaces the earlier ones.
    void CreateNebulas();
    void ClearNebulas();

private:
    void DestroyListed();

    Engine::Template<Engine::ParticleSystem> _NebulaPrefab;
    std::vector<Engine::Color> _NebulaColors;
    Engine::Vector2Int _NebulaCountRange;
    Engine::Vector2 _NebulaDistanceRange;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _InstantiatedObjects;
};

} // namespace Quorvex
