/*
 * Fades the splash in: the routine lowers `_Disolve`, OnFrame turns it into alpha, and the
 * checklist item is finished at the end.
 */
#include "core/startup/SplashCanvas.h"

#include "core/startup/InitializationController.h"
#include "engine/ui/CanvasGroup.h"

namespace Quorvex {

void SplashCanvas::OnStart() {
    _GameSplashScreen->SetActive(false);
    PersonalUtility::DelayByFrames([this] { _GameSplashScreen->SetActive(true); }, 1, *this);
    StartRoutine(Coroutine_Animation());
}

void SplashCanvas::OnFrame() {
    _GameSplashRenderer->Alpha = 1.0f - _Disolve;
}

Engine::Routine SplashCanvas::Coroutine_Animation() {
    for (float elapsed = 0.0f; elapsed < _animationSeconds; elapsed += Engine::Time::Delta()) {
        // Halfway, at 0.4 of 0.8 seconds, this gives 0.5.
        _Disolve = Engine::SmoothStep(1.0f, 0.0f, elapsed / _animationSeconds);
        co_await Engine::NextFrame();
    }
    // The last pass stops short of the full time, so the end value is set here.
    _Disolve = 0.0f;
    InitializationController::Instance->SetStatus(LoadingCheckEnum::SplashScreen, LoadingChecklistState::Finished);
}

} // namespace Quorvex
