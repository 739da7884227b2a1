#pragma once

#include "progression/missions/panels/MissionSceneSegments.h"

namespace Quorvex {

struct JournyData;

/// The panel at the end of a journey, whose button collects the main reward.
class MissionMainRewardSegment : public MissionSceneSegments {
public:
    static MissionMainRewardSegment& Build(Engine::Object& parent);

    /// Shows the panel.
    void SetData(std::shared_ptr<const JournyData> journey);
    void Button_Collect();

private:
    std::shared_ptr<const JournyData> _journeyData;
    Engine::Ref<Engine::Object> _RewardContent;
};

} // namespace Quorvex
