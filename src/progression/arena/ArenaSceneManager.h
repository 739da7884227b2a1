#pragma once

#include "base/DateTime.h"
#include "engine/scene/Template.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Quorvex {

class BattleSceneManager;
class LeaderboardItem;
struct PlayerDataPublic;

namespace Protocol {
struct GetLeaderboardResult;
}

/// The arena screen: the season's rewards, the ladder, the battles left today, and the button that finds an opponent.
class ArenaSceneManager : public Engine::Component {
public:
    static void BuildScene();

    void InitRewards();
    void Button_Battle();
    void RewardEffect();

private:
    void OnStart() override;

    void BuildSeasonRewards(Engine::RectTransform& area);
    void BuildBattle(Engine::RectTransform& area);
    void BuildLadder(Engine::RectTransform& area);

    // The start-up chain: each asks for what the next one takes.
    void OnNeighbours(const Protocol::GetLeaderboardResult& result);
    void OnOwnEntry(const Protocol::GetLeaderboardResult& result);
    void OnTopEntries(const Protocol::GetLeaderboardResult& result);
    void OnServerTime(DateTime time);

    void ShowBattleEnergy();
    /// Counts down to the midnight after `now`.
    void StartCountdown(DateTime now);
    Engine::Routine Coroutine_Timer();
    void PresentOpponent(std::shared_ptr<PlayerDataPublic> opponent);

    Engine::Template<LeaderboardItem> _LeaderboardItemPrefab;
    Engine::Ref<Engine::Object> _Content;
    Engine::Ref<Engine::Object> _EmptyNote;
    Engine::Ref<LeaderboardItem> _PlayerLeaderboard;
    Engine::Ref<BattleSceneManager> _ArenaModeTemplate;
    Engine::Ref<Engine::Text> _BattleEnergyText;
    Engine::Ref<Engine::Text> _UpdateTimerText;
    Engine::Ref<Engine::Text> _LeaderboardUpdateTime;
    Engine::Ref<Engine::Text> _BattlePriceText;
    /// One for each row of `DataHolder::ArenaSeasonRewards`.
    std::vector<Engine::Ref<Engine::Object>> _SeasonRewardsContainers;

    DateTime serverTime;
    /// What is left of the countdown.
    TimeSpan startTime;
    static constexpr TimeSpan secondTimeSpan = TimeSpan::FromSeconds(1);
};

} // namespace Quorvex
