#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

/// Brings the kind of battle that was launched into the battle scene, as a copy of `PersistentData::GameModeObject`.
class BattleTemplateSceneManager : public Engine::Component {
private:
    void OnCreate() override;
};

} // namespace Quorvex
