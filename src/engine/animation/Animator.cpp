/*
 * Moves an object through one clip at a time. A trigger picks the clip, and each frame advances a
 * share from 0 to 1, poses the object there and then calls the events that have come due. Those
 * events may start or stop clips themselves, so the frame works on its own copies of the state and
 * compares the take counter before it touches the share again.
 */
#include "engine/animation/Animator.h"

#include "base/Log.h"

namespace Engine {

void Animator::AddClip(std::string trigger, AnimationClip clip) {
    std::erase_if(_clips, [&](const auto& entry) { return entry.first == trigger; });
    _clips.emplace_back(std::move(trigger), std::make_shared<const AnimationClip>(std::move(clip)));
}

void Animator::SetTrigger(std::string_view trigger) {
    const auto entry = std::ranges::find_if(_clips, [&](const auto& clip) { return clip.first == trigger; });
    if (entry == _clips.end()) {
        Base::Log::Error("The animator of {} has no trigger \"{}\"", GetObject().Path(), trigger);
        return;
    }
    Stop();
    _playing = entry->second;
    if (IsLive()) {
        Pose(*_playing);
    }
}

void Animator::Stop() {
    _playing.reset();
    _share = 0.0f;
    _nextEvent = 0;
    ++_take;
}

void Animator::OnEnable() {
    if (_playing) {
        Pose(*_playing);
    } else if (!EntryTrigger.empty()) {
        SetTrigger(EntryTrigger);
    }
}

void Animator::OnDisable() {
    if (!GetObject().IsActive()) {
        Stop();
    }
}

void Animator::OnFrame() {
    if (!_playing) {
        return;
    }
    // Keeps the clip alive for the whole frame, even if an event drops it from `_playing`.
    const std::shared_ptr<const AnimationClip> clip = _playing;
    const unsigned take = _take;
    const float delta = UsesRealTime ? Time::RealDelta() : Time::Delta();
    // A frame of 0.05 s moves a clip of 0.25 s on by 0.2. One without length is at its end at
    // once.
    _share = clip->Seconds > 0.0f ? _share + delta / clip->Seconds : 1.0f;
    Pose(*clip);

    // Every event that is due is called, even after an earlier one has switched the animator off.
    const float reached = _share;
    std::size_t due = _nextEvent;
    while (due < clip->Events.size() && clip->Events[due].At <= reached) {
        ++due;
    }
    // The index moves on before the first call, so an event that starts a new clip can reset it to
    // 0.
    for (std::size_t i = std::exchange(_nextEvent, due); i < due && IsAlive(); ++i) {
        clip->Events[i].Call(GetObject());
    }

    if (take == _take && reached >= 1.0f) {
        if (clip->Loops) {
            // A share of 1.1 goes on from 0.1; events up to there follow in the next frame.
            _share = Repeat(reached, 1.0f);
            _nextEvent = 0;
        } else {
            Stop();
        }
    }
}

void Animator::Pose(const AnimationClip& clip) {
    if (clip.Pose) {
        clip.Pose(GetObject(), clip.Easing(Clamp01(_share)));
    }
}

} // namespace Engine
