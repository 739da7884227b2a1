#pragma once

#include "engine/routines/Task.h"
#include "engine/scene/Component.h"
#include "progression/missions/MissionElementState.h"

namespace Quorvex {

struct AllRewardsData;

/// A panel at the bottom of the missions screen. One is shown at a time.
class MissionSceneSegments : public Engine::Component {
public:
    static inline Engine::Ref<MissionSceneSegments> CurrentActive;

    void Activate();
    void Deactivate() { GetObject().SetActive(false); }

protected:
    /// Of a node's panel: exactly one of the three is shown.
    struct StateObjects {
        Engine::Ref<Engine::Object> MainButton;
        Engine::Ref<Engine::Object> Passed;
        Engine::Ref<Engine::Object> Locked;

        void Show(MissionElementState state) const;
    };

    /// Adds the other two in the button's place.
    static StateObjects BuildStates(Engine::Object& mainButton, std::string_view passedKey);
    /// Sends a grant behind the overlay, unless an earlier one still waits for its answer. `onGranted` may outlive the
    /// screen.
    static Engine::Task<> Collect(std::string overlayID, AllRewardsData grant, std::function<void()> onGranted);
};

/// The panel of a journey that has nothing left to give.
class CompletedMissionSegment : public MissionSceneSegments {
public:
    static CompletedMissionSegment& Build(Engine::Object& parent);
};

} // namespace Quorvex
