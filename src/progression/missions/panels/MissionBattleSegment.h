#pragma once

#include "progression/missions/panels/MissionSceneSegments.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Quorvex {

class BattleMissionSceneManager;
class FleetPickUI;
class StatsUI;
struct JournyData;
struct MissionData;

/// The panel of a mission: its story, the opponent's fleet with its statistics, and the button that starts the battle.
class MissionBattleSegment : public MissionSceneSegments {
public:
    static MissionBattleSegment& Build(Engine::Object& parent);

    /// Shows the panel.
    void SetData(std::shared_ptr<const MissionData> mission, std::shared_ptr<const JournyData> journey,
                 MissionElementState state);
    void Button_Battle();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void BuildBriefing(Engine::RectTransform& area);
    void BuildOrders(Engine::RectTransform& area);
    void ShowOpponent();
    void LaunchBattle(std::shared_ptr<const MissionData> mission, std::shared_ptr<const JournyData> journey);

    Engine::Ref<BattleMissionSceneManager> _MissionBattleSceneManager;
    Engine::Ref<Engine::Text> _MissionName;
    Engine::Ref<Engine::Text> _Description;
    Engine::Ref<Engine::Text> _Commander;
    Engine::Ref<Engine::Object> _RewardContent;
    /// A root in space, which is kept behind `_FleetWindow`.
    Engine::Ref<FleetPickUI> _FleetPickUI;
    Engine::Ref<Engine::RectTransform> _FleetWindow;
    Engine::Ref<StatsUI> _EnemyStats;
    Engine::Ref<Engine::Text> _EnergyCost;
    StateObjects _states;
    std::shared_ptr<const MissionData> _missionData;
    std::shared_ptr<const JournyData> _journyData;
    /// The call that pays for the battle.
    std::optional<Engine::Task<>> _payment;
};

} // namespace Quorvex
