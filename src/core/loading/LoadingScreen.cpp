/*
 * Drives the overlay through appearing, waiting and disappearing, each a routine on the screen
 * itself that starts the next. The first also runs the pending action once the cover is complete.
 * The waiter holds until the minimum time is over and `canClose` is set, and the last routine
 * deactivates the object. `Close` leaves the fade to the waiter, so it may come while the screen
 * is still appearing.
 */
#include "core/loading/LoadingScreen.h"

#include "data/PersistentData.h"
#include "engine/camera/Camera.h"
#include "engine/input/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quorvex {

namespace {

constexpr float AutoCloseSeconds = 6.0f;

Engine::Routine Coroutine_AutoClose(Engine::Ref<LoadingScreen> screen) {
    co_await Engine::Seconds(AutoCloseSeconds);
    if (screen) {
        screen->Close();
    }
}

} // namespace

void LoadingScreen::Show(float minActiveTime, std::function<void()> onAnimationFinish, bool autoClose) {
    GetObject().SetActive(true);
    if (_screenActive) {
        OnOpen.Raise();
        // The earlier call's action gets its turn before the new one replaces it. `minActiveTime`
        // of this call is not used; the first one stays in force.
        RunPendingAction();
        _OnAnimStartFinish = std::move(onAnimationFinish);
        if (_animationFinished) {
            RunPendingAction();
        }
    } else {
        Init();
        _LoadingBar->SetActive(false);
        loadingText->GetObject().SetActive(false);
        _OnAnimStartFinish = std::move(onAnimationFinish);
        canClose = false;
        OnOpen.Raise();
        _minActiveTime = minActiveTime;
        // Ends a fade-out that may still be running, which would otherwise deactivate the screen
        // that is being shown.
        StopAllRoutines();
        StartRoutine(Coroutine_LoadingScreenShow());
        _screenActive = true;
    }
    if (autoClose) {
        StartAutoClose();
    }
}

void LoadingScreen::Close() {
    // A timer left over from this showing could otherwise close a later one too early.
    _autoClose.Stop();
    _screenActive = false;
    canClose = true;
}

void LoadingScreen::UpdateProgress(float value) {
    progressImage->FillAmount = Engine::Clamp01(value);
}

void LoadingScreen::UpdateText(const std::string& msg) {
    loadingText->SetText(msg);
}

void LoadingScreen::ElementsToggle(bool activate) {
    _loadingMainText->GetObject().SetActive(activate);
    _LoadingCircle->SetActive(activate);
}

void LoadingScreen::StartAnimFinish() {
    if (const auto action = _OnAnimStartFinish) {
        action();
    }
    ElementsToggle(true);
    StartCloseWaiter();
}

void LoadingScreen::OnEnable() {
    if (_RendCamera) {
        _RendCamera->GetObject().SetActive(true);
    }
}

void LoadingScreen::OnDisable() {
    if (_RendCamera) {
        _RendCamera->GetObject().SetActive(false);
    }
}

void LoadingScreen::Init() {
    // Made again only when the window has changed its size.
    const Vector2Int size = Engine::Screen::Size();
    if (!_RendCamera || (_rendTex && Vector2Int(_rendTex->Width(), _rendTex->Height()) == size)) {
        return;
    }
    _rendTex = std::make_shared<Engine::RenderTexture>(size.x, size.y);
    _RendCamera->Target = _rendTex;
    Vector3 scale = _RenderImage->GetTransform().LocalScale();
    // Derived from the height, which stays as built, so repeated size changes do not add up: at
    // 1920 by 1080 a height of 10.2 gives a width of about 18.1.
    scale.x = scale.y * Engine::Screen::Aspect();
    _RenderImage->GetTransform().SetLocalScale(scale);
    _RawImage->SetTexture(_rendTex);
}

void LoadingScreen::SetDisolve(float disolve) {
    _disolve = disolve;
    if (_RenderImage) {
        _RenderImage->Values.Disolve = disolve;
    }
    if (_Elements) {
        _Elements->Alpha = 1.0f - disolve;
    }
}

void LoadingScreen::RunPendingAction() {
    // Taken out first: the action may itself call `Show`.
    if (const auto action = std::exchange(_OnAnimStartFinish, nullptr)) {
        action();
    }
}

void LoadingScreen::StartCloseWaiter() {
    UpdateProgress(0.0f);
    UpdateText({});
    StopAllRoutines();
    StartRoutine(CloseAfterMinimumActiveTimer(_minActiveTime));
}

void LoadingScreen::StartAutoClose() {
    _autoClose.Stop();
    // Run by `PersistentData`, so `StopAllRoutines` on the screen leaves it going. The six seconds
    // count from the latest `Show` that asked for them, fade-in included.
    _autoClose = PersistentData::Instance->StartRoutine(Coroutine_AutoClose(*this));
}

void LoadingScreen::OnCloseScreen() {
    OnClose.Raise();
    StopAllRoutines();
    StartRoutine(Coroutine_LoadingScreenHide());
}

Engine::Routine LoadingScreen::Coroutine_LoadingScreenShow() {
    _animationFinished = false;
    for (float lerp = 0.0f; lerp < 1.0f;) {
        SetDisolve(1.0f - lerp);
        // At speed 5 the fade takes about 0.2 seconds. With frames of 0.016 seconds `lerp` grows
        // by 0.08, the thirteenth and last step sets 0.04, and the call after the loop makes it
        // exactly 0.
        lerp += Engine::Time::Delta() * _AnimSpeed;
        co_await Engine::NextFrame();
    }
    SetDisolve(0.0f);
    // Set before the action runs, so that if the action calls `Show` on the still active screen,
    // the new action runs at once.
    _animationFinished = true;
    StartCloseWaiter();
    RunPendingAction();
}

Engine::Routine LoadingScreen::Coroutine_LoadingScreenHide() {
    for (float lerp = 0.0f; lerp < 1.0f;) {
        SetDisolve(lerp);
        lerp += Engine::Time::Delta() * _AnimSpeed;
        co_await Engine::NextFrame();
    }
    SetDisolve(1.0f);
    GetObject().SetActive(false);
}

Engine::Routine LoadingScreen::CloseAfterMinimumActiveTimer(float time) {
    // Counts from the start of this waiter, not from `Show`. Of 2 seconds with 0.5 left the
    // progress is 0.75; a `time` of 0 skips the loop and with it the division.
    for (float left = time; left > 0.0f;) {
        UpdateProgress(1.0f - left / time);
        left -= Engine::Time::Delta();
        co_await Engine::NextFrame();
    }
    while (!canClose) {
        co_await Engine::NextFrame();
    }
    OnCloseScreen();
}

} // namespace Quorvex
