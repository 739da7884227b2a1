#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// One animation. Its functions are handed the animator's object; if they capture nothing of the scene, copies of that
/// object animate themselves.
struct AnimationClip {
    struct Cue {
        /// 0 is the clip's start and 1 its end.
        float At = 1.0f;
        std::function<void(Object&)> Call;
    };

    float Seconds = 0.25f;
    /// Turns the share of the time that has passed into the progress that `Pose` gets.
    Curve Easing = Curve::Linear();
    std::function<void(Object&, float progress)> Pose;
    /// Each is called once a pass, after that frame's pose. List them in the order of their times.
    std::vector<Cue> Events;
    bool Loops = false;
};

/// Plays one clip at a time, chosen by a trigger. Disabling it pauses the clip; deactivating its object ends it.
///
///     animator.AddClip("Close", {.Pose = [](Object& panel, float t) { panel.GetTransform().SetLocalScale(1 - t); },
///                                .Events = {{1, [](Object& panel) { panel.SetActive(false); }}}});
///     animator.SetTrigger("Close");
class Animator : public Component {
public:
    void AddClip(std::string trigger, AnimationClip clip);
    /// Starts that clip in place of the running one, whose remaining events are dropped. Its first pose is set at
    /// once; on an animator that is not live, it waits until then. An unknown trigger is logged as an error.
    void SetTrigger(std::string_view trigger);
    void Stop();
    bool IsPlaying() const { return _playing != nullptr; }

    /// The trigger, if any, that fires by itself when the animator becomes live with nothing to play.
    std::string EntryTrigger;
    /// Runs on while the game is paused or sped up.
    bool UsesRealTime = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Pose(const AnimationClip& clip);

    std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>> _clips;
    std::shared_ptr<const AnimationClip> _playing;
    float _share = 0.0f;
    std::size_t _nextEvent = 0;
    /// Counts starts and stops, so that a frame notices when one of its own events changed the clip.
    unsigned _take = 0;
};

} // namespace Engine
