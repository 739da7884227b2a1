#pragma once

#include "app/Application.h"
#include "engine/input/Key.h"
#include "engine/render/Picture.h"
#include "tools/drive/ErrorWatch.h"
#include "tools/drive/SoundRecording.h"

namespace Base {
class ManualClock;
}

namespace Quorvex {
class Display;
}

namespace Quorvex::Drive {

/// The real game without a player: it runs on a fixed step and a clock of its own, takes its input through the same
/// door as a mouse, and draws only the frames that are asked for. The same seed and calls repeat a run exactly.
///
/// Whatever cannot be done throws `Failure`, as does a frame in which the game logs an error that was not announced.
/// Times are seconds of frames, whatever the time scale. docs/driver.md says what a target is.
class DrivenGame {
public:
    static constexpr float DefaultWaitLimit = 30.0f;

    /// Starts the game and runs its first frame. The options must name a data folder.
    explicit DrivenGame(AppOptions options);
    ~DrivenGame();

    Application& App() { return *_application; }
    std::uint64_t Seed() const { return _options.Seed; }
    ErrorWatch& Errors() { return _errors; }
    /// Only when the options give a mixer.
    const SoundRecording* Sound() const { return _sound ? &*_sound : nullptr; }

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Runs frames until `condition` holds; false if it still does not after `limit`.
    bool TryWaitUntil(const std::function<bool()>& condition, float limit);
    /// `what` completes "waited 30 s for ...".
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, float limit = DefaultWaitLimit);
    /// Until the scene is loaded and no other load is under way.
    void WaitForScene(std::string_view name, float limit = DefaultWaitLimit);
    void WaitForText(std::string_view part, float limit = DefaultWaitLimit);
    void SetFrameRate(int framesPerSecond);

    /// These first wait a few seconds for their target to show, to stand still and to be within reach.
    void Tap(std::string_view target);
    /// False, and no failure, if the target is not within reach after `limit`.
    bool TryTap(std::string_view target, float limit);
    void Hover(std::string_view target);
    void Press(std::string_view target);
    void Drag(std::string_view from, std::string_view to, float seconds = 0.4f);
    void Scroll(std::string_view target, float notches);
    /// Two fingers on either side of the target, whose distance changes by `factor`.
    void Pinch(std::string_view target, float factor);

    /// Moves the mouse, pressed or not, in a straight line.
    void MoveTo(std::string_view target, float seconds = 0.4f);
    void Release();
    void Type(std::string_view text);
    /// Holds the keys down in order, then lets them go.
    void PressKeys(std::span<const Engine::Key> keys);
    /// Random taps, drags, scrolling and typing. A quit on the way starts the game again.
    void Monkey(int actions);

    /// The frame as the player would see it.
    Engine::Picture Capture();
    void Shoot(const std::filesystem::path& file);
    void Resize(Vector2Int size);

    void AdvanceClock(double seconds);
    /// Loses the focus and regains it later by the calendar, with no frames in between.
    void Away(double seconds);
    /// Quits, and starts again on the same data folder.
    void Restart();
    /// The game has ended itself; only `Restart` goes on from here.
    bool HasQuit() const;

private:
    void Start();
    void RunFrame();
    void RememberClock() const;
    int ToFrames(float seconds) const;
    std::optional<Vector2> TryReach(std::string_view target, float limit, std::string& obstacle);
    Vector2 Reach(std::string_view target);
    void PressAt(Vector2 point);
    void GlideTo(Vector2 point, float seconds);
    void MonkeyAround(Base::Random& random);

    ErrorWatch _errors;
    AppOptions _options;
    std::shared_ptr<Base::ManualClock> _clock;
    /// What the frames have run beyond the clock's whole milliseconds.
    double _spareMilliseconds = 0.0;
    int _framesPerSecond = 60;
    int _monkeyRuns = 0;
    /// Made at the first picture: a run without one needs no graphics driver.
    std::unique_ptr<Display> _display;
    std::unique_ptr<Application> _application;
    std::optional<SoundRecording> _sound;
};

} // namespace Quorvex::Drive
