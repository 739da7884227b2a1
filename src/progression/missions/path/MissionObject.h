#pragma once

#include "progression/missions/path/MissionProgressElement.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quorvex {

struct JournyData;
struct MissionData;

/// A battle's node: the planet at which it is fought, with the mission's number and name.
class MissionObject : public MissionProgressElement {
public:
    static MissionObject& Build(Engine::Object& object);

    /// `number` counts the journey's missions from 1.
    void SetData(std::shared_ptr<const Quorvex::MissionData> mission,
                 std::shared_ptr<const Quorvex::JournyData> journey, int number);
    void Activate() override;
    void SetState(MissionElementState state) override;

    std::shared_ptr<const Quorvex::MissionData> MissionData;
    std::shared_ptr<const Quorvex::JournyData> JourneyData;

private:
    Engine::Ref<Engine::Image> _IconImage;
    Engine::Ref<Engine::Text> _MissionObjectIDCount;
    Engine::Ref<Engine::Shape> _NumberPlate;
    Engine::Ref<Engine::Text> _NameText;
    Engine::Ref<Engine::Object> _PassedMark;
};

} // namespace Quorvex
