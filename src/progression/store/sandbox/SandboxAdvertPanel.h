#pragma once

#include "core/framework/Popup.h"

namespace Engine {
class Text;
}

namespace Quorvex {

class Meter;

/// Stands where a video would play: says that it is a placeholder, and counts down. It can be closed at any time.
class SandboxAdvertPanel : public Popup<SandboxAdvertPanel> {
public:
    static constexpr float Seconds = 5.0f;

    /// Under the persistent canvas.
    static SandboxAdvertPanel& Build(Engine::Object& canvas);

    /// `onFinished` runs when the countdown ends; `onClosed` is told whether it has.
    void Play(std::function<void()> onFinished, std::function<void(bool finished)> onClosed);

private:
    Engine::Routine Coroutine_CountDown(std::function<void()> onFinished);
    void SetFinished(bool finished);
    void Button_Close();

    Engine::Ref<Meter> _ring;
    Engine::Ref<Engine::Text> _secondsLeft;
    Engine::Ref<Engine::Object> _checkMark;
    Engine::Ref<Engine::Object> _leaveButton;
    Engine::Ref<Engine::Object> _doneButton;
    std::function<void(bool)> _onClosed;
    bool _finished = false;
};

} // namespace Quorvex
