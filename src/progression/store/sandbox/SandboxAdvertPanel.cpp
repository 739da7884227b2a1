/*
 * Runs a countdown in a popup and reports its end and its closing through two separate callbacks,
 * with _finished carrying the result from one to the other.
 */
#include "progression/store/sandbox/SandboxAdvertPanel.h"

#include "core/ui/Meter.h"
#include "engine/ui/Text.h"

namespace Quorvex {

void SandboxAdvertPanel::Play(std::function<void()> onFinished, std::function<void(bool)> onClosed) {
    // Ends an earlier showing first, so its own handler hears of the close before it is replaced.
    Button_Close();
    _onClosed = std::move(onClosed);
    SetFinished(false);
    ShowPopup();
    StartRoutine(Coroutine_CountDown(std::move(onFinished)));
}

Engine::Routine SandboxAdvertPanel::Coroutine_CountDown(std::function<void()> onFinished) {
    for (float passed = 0.0f; passed < Seconds; passed += Engine::Time::RealDelta()) {
        _ring->SetFill(passed, Seconds);
        // Rounded up: 0.8 seconds left reads 1, and 0 is never shown.
        _secondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(Seconds - passed))));
        co_await Engine::NextFrame();
    }
    _ring->SetFill(1.0f);
    // Set before the callback, so a close from within it already counts as finished.
    SetFinished(true);
    onFinished();
}

void SandboxAdvertPanel::SetFinished(bool finished) {
    _finished = finished;
    _secondsLeft->GetObject().SetActive(!finished);
    _leaveButton->SetActive(!finished);
    _checkMark->SetActive(finished);
    _doneButton->SetActive(finished);
}

void SandboxAdvertPanel::Button_Close() {
    HidePopup();
    // Emptied before the call, so each showing reports its close once and the handler may start
    // another.
    if (const auto onClosed = std::exchange(_onClosed, nullptr)) {
        onClosed(_finished);
    }
}

} // namespace Quorvex
