#pragma once

#include "core/framework/SceneSingleton.h"
#include "engine/scene/Template.h"

namespace Quorvex {

class CompletedMissionSegment;
class JournyElement;
class MissionBattleSegment;
class MissionLockedSegment;
class MissionMainRewardSegment;
class MissionRewardSegment;
struct WorldLevelData;

/// The missions screen: a row for each journey, and under the list the panel of whatever was last selected.
class MissionSceneManager : public SceneSingleton<MissionSceneManager> {
public:
    static void BuildScene();

    /// Unfolds `InitialActiveElement`; without one the first locked row, or else the last.
    void ActivateInitialElement();
    void RewardEffect();
    /// Makes a mission's star system the backdrop of the screen.
    void ShowSystem(const WorldLevelData& system);

    Engine::Ref<MissionBattleSegment> BattleSegment;
    Engine::Ref<MissionLockedSegment> LockedSegment;
    Engine::Ref<MissionRewardSegment> RewardSegment;
    Engine::Ref<MissionMainRewardSegment> MainRewardSegment;
    Engine::Ref<CompletedMissionSegment> CompletedSegment;
    Engine::Ref<JournyElement> InitialActiveElement;
    /// In the order of the catalogue.
    std::vector<Engine::Ref<JournyElement>> JourneyElements;

private:
    void OnStart() override;

    Engine::Template<JournyElement> _JourneyElementPrefab;
    Engine::Ref<Engine::Object> _Content;
    const WorldLevelData* _shownSystem = nullptr;
};

} // namespace Quorvex
