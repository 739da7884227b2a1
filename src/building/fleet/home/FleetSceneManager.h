#pragma once

#include "core/framework/SceneSingleton.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Quorvex {

class BattleSceneManager;
class FleetPickUI;
class ShipInfoUI;
class StatsUI;

/// The home screen: the player's fleet facing the next progress opponent. It launches that battle, leads to the fleet
/// editor, and on arrival shows what the last battle or the login left pending.
class FleetSceneManager : public SceneSingleton<FleetSceneManager> {
public:
    /// Builds the whole scene.
    static void BuildScene();

    /// Makes `PersistentData::EnemyData` the next progress opponent: the cached one, or else a new one that is cached.
    static void GetBotForNextLevel();

    void Button_Attack();
    void Button_Edit();
    void Button_OpenStats() { OpenStats(); }
    void Button_CloseStats() { CloseStats(); }
    void OpenStats() { ShowStats(true); }
    void CloseStats() { ShowStats(false); }
    /// Shows what the last won battle paid; the battle has granted it.
    void ProgressRewardEffect();

private:
    void BuildFleets();
    void BuildButtons(Engine::RectTransform& screen);
    void BuildProgress(Engine::RectTransform& screen);
    void BuildGifts(Engine::RectTransform& screen);

    void OnStart() override;
    void OpenPendingPopups();
    void ShowFleets();
    void ShowArenaProgress();
    void ShowStats(bool shown);
    void LaunchBattle();

    Engine::Ref<BattleSceneManager> _FleetModeTemplate;
    std::vector<Engine::Ref<Engine::Text>> _AttackButtonEnergyPrices;
    Engine::Ref<FleetPickUI> _FleetPickUI;
    Engine::Ref<FleetPickUI> _FleetPickEnemyUI;
    Engine::Ref<StatsUI> _PlayerStats;
    Engine::Ref<StatsUI> _EnemyStats;
    Engine::Ref<Engine::Object> _OpenStatsButton;
    Engine::Ref<Engine::Object> _CloseStatsButton;
    Engine::Ref<Engine::Object> _FreeRewardsButton;
    Engine::Ref<ShipInfoUI> _ProfileNameInfoUI;
    Engine::Ref<Engine::Text> _ArenaBattleRewardBattlesText;
    Engine::Ref<Engine::Text> _ArenaBattleRewardDescriptionText;
};

} // namespace Quorvex
