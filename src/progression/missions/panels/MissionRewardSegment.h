#pragma once

#include "progression/missions/panels/MissionSceneSegments.h"

namespace Quorvex {

class JournyElement;
class MissionRewardObject;
struct JournyData;
struct MissionReward;

/// The panel of a reward node: what it holds, and the button that collects it and moves the journey on.
class MissionRewardSegment : public MissionSceneSegments {
public:
    static MissionRewardSegment& Build(Engine::Object& parent);

    /// Shows the panel.
    void SetData(std::shared_ptr<const MissionReward> reward, std::shared_ptr<const JournyData> journey,
                 JournyElement& row, MissionRewardObject& node, MissionElementState state);
    void Button_Collect();

private:
    std::shared_ptr<const MissionReward> _missionReward;
    std::shared_ptr<const JournyData> _journeyData;
    Engine::Ref<JournyElement> _element;
    Engine::Ref<MissionRewardObject> _rewardObject;
    Engine::Ref<Engine::Object> _RewardContent;
    StateObjects _states;
};

} // namespace Quorvex
