#pragma once

#include "core/framework/SceneSingleton.h"

namespace Engine {
class Text;
}

namespace Quorvex {

/// Tells the player the terms of the challenge: its two budgets. `ChallengeTopBar::Build` brings it.
class ChallengeBudgetPanel : public SceneSingleton<ChallengeBudgetPanel> {
public:
    static ChallengeBudgetPanel& Build(Engine::Object& canvas);

    void Open();
    void Button_Close() { GetObject().SetActive(false); }

private:
    Engine::Ref<Engine::Text> _ShipsBudget;
    Engine::Ref<Engine::Text> _ResearchBudget;
};

} // namespace Quorvex
