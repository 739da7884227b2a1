#pragma once

#include "core/framework/SceneSingleton.h"

namespace Engine {
class Camera;
class CanvasGroup;
class Graphic;
class Image;
class MeshRenderer;
class RenderTexture;
class Text;
} // namespace Engine

namespace Quorvex {

/// The overlay that covers a scene change. It dissolves in, runs the action it was given, and dissolves out once it
/// has been closed. It hangs under the persistent canvas, so one serves the whole run.
class LoadingScreen : public SceneSingleton<LoadingScreen> {
public:
    /// Makes it, inactive, under a canvas.
    static LoadingScreen& Build(Engine::Object& parent);

    /// Runs `onAnimationFinish` once the screen is covered, at once if it already is. With `autoClose` it closes
    /// itself after six seconds.
    void Show(float minActiveTime, std::function<void()> onAnimationFinish, bool autoClose);
    /// Lets it go; it still finishes appearing, runs its action and stays for its minimum time.
    void Close();

    void UpdateProgress(float value);
    void UpdateText(const std::string& msg);
    /// Shows or hides the caption and the spinner.
    void ElementsToggle(bool activate);
    /// The end of a door animation; see `LoadingDoor`.
    void StartAnimFinish();

    /// From 0, which covers the screen, to 1, which is gone.
    float Disolve() const { return _disolve; }

    /// Raised by every `Show`.
    Engine::Event<> OnOpen;
    /// Raised when it starts to disappear.
    Engine::Event<> OnClose;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Init();
    void SetDisolve(float disolve);
    void RunPendingAction();
    void StartCloseWaiter();
    void StartAutoClose();
    void OnCloseScreen();
    Engine::Routine Coroutine_LoadingScreenShow();
    Engine::Routine Coroutine_LoadingScreenHide();
    Engine::Routine CloseAfterMinimumActiveTimer(float time);

    /// The cover, whose material has "_Disolve". `_RendCamera` draws it into `_rendTex`, which `_RawImage` shows.
    Engine::Ref<Engine::MeshRenderer> _RenderImage;
    std::shared_ptr<Engine::RenderTexture> _rendTex;
    Engine::Ref<Engine::Camera> _RendCamera;
    Engine::Ref<Engine::Image> _RawImage;
    /// What is drawn on the canvas itself, and fades as the cover dissolves.
    Engine::Ref<Engine::CanvasGroup> _Elements;
    Engine::Ref<Engine::Object> _LoadingCircle;
    Engine::Ref<Engine::Text> _loadingMainText;
    Engine::Ref<Engine::Text> loadingText;
    Engine::Ref<Engine::Object> _LoadingBar;
    Engine::Ref<Engine::Graphic> progressImage;
    /// Whole dissolves a second.
    float _AnimSpeed = 5.0f;

    bool canClose = false;
    std::function<void()> _OnAnimStartFinish;
    float _minActiveTime = 0.0f;
    /// Shown, and not yet released by `Close`.
    bool _screenActive = false;
    bool _animationFinished = false;
    Engine::RoutineHandle _autoClose;
    float _disolve = 1.0f;
};

} // namespace Quorvex
