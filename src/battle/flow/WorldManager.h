#pragma once

#include "core/framework/SceneSingleton.h"

#include <vector>

namespace Quorvex {

/// Where the fleets of a battle world start.
class WorldManager : public SceneSingleton<WorldManager> {
public:
    /// The local side's, then the opponent's. A fleet's grid lies in the point's horizontal plane.
    std::vector<Engine::Ref<Engine::Transform>> SpawnPoints;
};

class TutorialWorldManager : public WorldManager {};

} // namespace Quorvex
