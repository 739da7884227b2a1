#pragma once

#include "core/framework/SceneSingleton.h"
#include "core/loading/IScreen.h"

namespace Engine {
class Text;
}

namespace Quorvex {

/// Greets a new player level with a gift of energy, and tells of new research and command points.
class LevelUpScreen : public SceneSingleton<LevelUpScreen>, public IScreen {
public:
    /// Inactive, under a canvas. `PlayerHud` has one.
    static LevelUpScreen& Build(Engine::Object& canvas);

    /// Also grants the gift.
    void Open() override;
    void Close() override { GetObject().SetActive(false); }
    void CloseWithEffect();

    /// The whole line that tells of it.
    Engine::Ref<Engine::Object> NewResearchText;
    Engine::Ref<Engine::Text> EnergyRewardText;
    Engine::Ref<Engine::Text> CPText;
    Engine::Ref<Engine::Object> CommandPointsGroup;

private:
    void ShowResearch(int level);
    void ShowCommandPoints(int level);

    Engine::Ref<Engine::Text> _levelText;
};

} // namespace Quorvex
