#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace Engine {
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Quorvex {

class FleetPickUI;
class StatsUI;
struct PlayerDataPublic;

/// Shows the two fleets face to face before an arena battle or a replay. The launcher fills `BattlePlayerData`,
/// `EnemyData`, `GameModeObject`, `EnableSkipButton` and `EnableEnergyCost` of `PersistentData`, and loads
/// `SceneNames::OpponentFleetPresentation` behind the loading screen, which this closes.
class OpponentFleetSceneManager : public Engine::Component {
public:
    /// The layer of the plane on which the previews stand.
    static constexpr Engine::Layer WaterLayer{20};

    static void BuildScene();

    /// Places the previews and fills every label.
    void Init();
    void SetPositionOfPlayerFleet() { Place(_player, false); }
    void SetPositionOfEnemyFleet() { Place(_enemy, true); }
    void GetEnemyLeaderboardPosition(const std::string& enemyID);
    void CalculateStatsPlayer();
    void CalculateStatsEnemy();
    void InitFinished();

    void Button_Attack();
    void Button_Skip();
    void Button_Back();

private:
    /// What the screen shows of one of the two players.
    struct Side {
        Engine::Ref<Quorvex::FleetPickUI> FleetPickUI;
        /// The preview is fitted between these two markers. The camera looks at the grids from their side, so the
        /// upper right corner of a grid is at the lower right of the screen.
        Engine::Ref<Engine::RectTransform> UpperRight;
        Engine::Ref<Engine::RectTransform> LowerLeft;
        Engine::Ref<Engine::Text> Name;
        Engine::Ref<Engine::Text> ShipName;
        Engine::Ref<Engine::Text> Lvl;
        Engine::Ref<Engine::Image> FlagImage;
        Engine::Ref<Engine::Text> LeaderboardRank;
        Engine::Ref<Engine::Object> RankBadge;
        Engine::Ref<StatsUI> Stats;
    };

    void OnStart() override;

    static Side BuildSide(Engine::RectTransform& screen, bool enemy);
    void BuildButtons(Engine::RectTransform& screen);

    static void Place(const Side& side, bool mirrored);
    /// Once both fleets are ready: draws their ships as large as the plates allow.
    void FillPlates();
    static void ShowLabels(const Side& side, const PlayerDataPublic& player);
    static void ShowRank(const Side& side, int position);
    void CalculateStats(const Side& side, const std::shared_ptr<PlayerDataPublic>& player);
    void OnSkipped(std::shared_ptr<PlayerDataPublic> opponent);

    Side _player;
    Side _enemy;
    Engine::Ref<Engine::Text> _SkipPrice;
    Engine::Ref<Engine::Object> _SkipButton;
    Engine::Ref<Engine::Object> _EnergyCostObj;
    Engine::Ref<Engine::Text> _EnergyValue;
    /// How many of the two previews are ready.
    int _initializationCount = 0;
};

} // namespace Quorvex
