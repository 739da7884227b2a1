#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Quorvex {

class Meter;

/// The player's level, over a bar of the experience gathered towards the next.
class PlayerLevelUI : public Engine::Component {
public:
    /// Named "PlayerLevel", with a size of its own.
    static PlayerLevelUI& Build(Engine::Object& parent);

    static void RefreshAll();
    void Refresh();

private:
    void OnEnable() override { Refresh(); }
    void OnStart() override;
    /// Experience changes without notice, so the bar follows it.
    void OnFrame() override;

    Engine::Ref<Engine::Text> _Value;
    Engine::Ref<Meter> _experience;
};

} // namespace Quorvex
