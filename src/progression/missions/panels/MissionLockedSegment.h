#pragma once

#include "progression/missions/panels/MissionSceneSegments.h"

namespace Engine {
class Text;
}

namespace Quorvex {

struct JournyData;

/// The panel that says at which level a journey opens.
class MissionLockedSegment : public MissionSceneSegments {
public:
    static MissionLockedSegment& Build(Engine::Object& parent);

    /// Shows the panel.
    void SetData(std::shared_ptr<const JournyData> journey);

private:
    std::shared_ptr<const JournyData> _journyData;
    Engine::Ref<Engine::Text> _JourneyNameText;
    Engine::Ref<Engine::Text> _LockedText;
};

} // namespace Quorvex
