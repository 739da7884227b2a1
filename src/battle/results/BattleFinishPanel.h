#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Quorvex {

class FillBar;
struct PlayerDataPublic;

/// What a battle has brought: experience, coins, the level bar filling up, an advert for more coins, and the way back.
class BattleFinishPanel : public Engine::Component {
public:
    /// Makes the victory, draw and defeat panels, hidden, on a canvas of their own.
    static void BuildAll();

    /// Fills the panel and opens it.
    void SetData(const PlayerDataPublic& opponent, int experience, int oldExperience, int coins);
    void SetArenaReward(int value);
    void ActivateReturnButton() { _ReturnButton->SetActive(true); }
    /// The return button starts hidden.
    void Open();
    void Close();

    void Button_Return();
    void Button_Get3XCoins();
    /// After an advert that was watched to its end: leaves the battle.
    static void Reward();

    Engine::Ref<Engine::Object> _3XButton;

private:
    class Layout;

    void ShowAdvertOffer();
    Engine::Routine Coroutine_LevelFill(int startLevel, float oldExperience, float newExperience);

    Engine::Ref<Engine::Text> _OpponentName;
    Engine::Ref<Engine::Text> _ExpReward;
    Engine::Ref<Engine::Text> _CurrencyReward;
    Engine::Ref<FillBar> _LevelFill;
    Engine::Ref<Engine::Text> _LevelText;
    Engine::Ref<Engine::Object> _Blocker;
    Engine::Ref<Engine::Object> _ReturnButton;
    Engine::Ref<Engine::Object> _ProgressBoostObject;
    Engine::Ref<Engine::Text> _ProgressBoostText;
    Engine::Ref<Engine::Object> _ArenaScoreObject;
    Engine::Ref<Engine::Text> _ArenaScoreReward;
    Engine::Ref<Engine::Text> _3XRewardText;
    Engine::Ref<Engine::Text> _XRewardValueText;
    /// The asset id of what it plays when it opens.
    std::string _sound;
    int _coins = 0;
};

} // namespace Quorvex
