#pragma once

#include "core/framework/SceneSingleton.h"
#include "data/records/BattleResultData.h"

namespace Engine {
class Animator;
class Text;
} // namespace Engine

namespace Quorvex {

/// Pays the first three of `PersistentData::BattleResults` and shows them one by one, then forgets them all.
class BattleResultsScreen : public SceneSingleton<BattleResultsScreen> {
public:
    /// Makes it, hidden, under a canvas.
    static BattleResultsScreen& Build(Engine::Object& parent);

    /// Does nothing when no result is stored.
    void Open();
    void SetData(BattleResultData data);
    void Button_Collect();
    void Close();

private:
    Engine::Ref<Engine::Text> _OpponentName;
    Engine::Ref<Engine::Object> _VictoryObject;
    Engine::Ref<Engine::Object> _DrawObject;
    Engine::Ref<Engine::Object> _DefeatObject;
    Engine::Ref<Engine::Text> _CoinText;
    Engine::Ref<Engine::Text> _ExperienceText;
    Engine::Ref<Engine::Animator> _PanelAnim;
    std::size_t _currentIndex = 0;
    BattleResultData _currentData;
};

} // namespace Quorvex
