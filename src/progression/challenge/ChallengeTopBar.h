#pragma once

#include "core/framework/SceneSingleton.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Quorvex {

class ThemedButton;

/// The top bar of the screens that set up a challenge, in place of the `PlayerHud`: it shows the budget that is left,
/// and has the button that cancels the challenge.
class ChallengeTopBar : public SceneSingleton<ChallengeTopBar> {
public:
    struct Parts {
        /// The bar's left row, for more of the screen's own.
        Engine::RectTransform& Left;
        Engine::RectTransform& Canvas;
        /// Wire its `OnClick`.
        ThemedButton& Back;
    };

    /// For a scene's builder. Makes a canvas of its own, with the `ChallengeBudgetPanel`, the `ComponentInfo` and the
    /// fly effects. The bar covers the top `Theme::TopBarHeight` units.
    static Parts Build(std::string_view titleKey);

    void RefreshCurrencyResearch();
    void RefreshCurrencyShips();
    /// Asks first.
    void Button_CancelChallenge();

private:
    void ShowBudget(std::string_view nameKey, int amount);

    Engine::Ref<Engine::Text> _budgetName;
    Engine::Ref<Engine::Text> _CreditsCurrency;
};

} // namespace Quorvex
