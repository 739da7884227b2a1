/*
 * Declares the path node for a reward, which holds its reward, journey and row from SetData until
 * Activate passes them to the reward panel.
 */
#pragma once

#include "progression/missions/path/MissionProgressElement.h"

namespace Engine {
class Image;
}

namespace Quorvex {

class JournyElement;
struct JournyData;
struct MissionReward;

/// A reward's node: a supply container on the way.
class MissionRewardObject : public MissionProgressElement {
public:
    static MissionRewardObject& Build(Engine::Object& object);

    void SetData(std::shared_ptr<const MissionReward> reward, std::shared_ptr<const JournyData> journey,
                 JournyElement& row);
    void Activate() override;
    // Runs the base version first, which stores the state and updates the connector, and then
    // changes the node's own look.
    void SetState(MissionElementState state) override;

private:
    Engine::Ref<JournyElement> _journyElement;
    std::shared_ptr<const JournyData> _journeyData;
    std::shared_ptr<const MissionReward> _missionReward;
    Engine::Ref<Engine::Image> _RewardIcon;
    Engine::Ref<Engine::Object> _PassedMark;
};

} // namespace Quorvex
