/*
 * Runs the application frame by frame on a manual clock. Waiting, resizing and coming back from
 * `Away` all go through `Step`, which refuses to run a game that has quit and carries out a
 * restart that the game asks for. Each frame settles the backend, moves the clock, steps the
 * application, listens to the sound and then checks the log for errors. The options and the clock
 * outlive a single application, so `Restart` carries on with the same calendar.
 */
#include "tools/drive/DrivenGame.h"

#include "app/Display.h"
#include "base/Clock.h"
#include "base/Text.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "platform/CredentialStore.h"
#include "platform/DataFolder.h"
#include "tools/drive/Failure.h"
#include "tools/drive/Sight.h"

namespace Quorvex::Drive {
namespace {

/// In the data folder, so that the calendar never runs backwards from one script to the next.
constexpr std::string_view ClockFile = "driver-clock";

// With a server the clock starts at the system's time. Without one it resumes from the
// milliseconds that the last run saved, and keeps the manual clock's own start if the folder does
// not open or the text is no number.
std::shared_ptr<Base::ManualClock> MakeClock(const AppOptions& options) {
    if (!options.ServerUrl.empty()) {
        return std::make_shared<Base::ManualClock>(Base::SystemClock().Now());
    }
    const auto clock = std::make_shared<Base::ManualClock>();
    if (const auto folder = Platform::DataFolder::Open(options.DataFolder)) {
        if (const auto milliseconds = Base::Text::ParseInt64(folder->Read(ClockFile).ValueOr(""))) {
            clock->Set(Base::DateTime::FromUnixMilliseconds(*milliseconds));
        }
    }
    return clock;
}

} // namespace

// `_options` is declared before `_clock`, so `MakeClock` reads options that are already moved in.
// The announcements have to come before `Start`, because the first frame already checks for
// errors.
DrivenGame::DrivenGame(AppOptions options) : _options(std::move(options)), _clock(MakeClock(_options)) {
    _options.Clock = _clock;
    _options.Unattended = true;
    // Logged as an error for the sake of the crash log, but no fault.
    _errors.Announce("Set login:", false);
    _options.Credentials = std::make_shared<Platform::CredentialStore>();
    // Every first start asks for the device's account, and logs that there is none.
    _errors.Announce("AccountNotFound", false);
    // The Facebook login says at error level whether the service was ready, on its ordinary path.
    _errors.Announce("Facebook is initialized", false);
    _errors.Announce("Facebook is not initialized", false);
    if (_options.Mixer) {
        _sound.emplace(_options.Mixer);
    }
    Start();
}

DrivenGame::~DrivenGame() {
    // There is no application if a restart threw while it built the new one. `RememberClock` needs
    // the running game's data folder service, so it is skipped then.
    if (_application) {
        RememberClock();
    }
}

void DrivenGame::RememberClock() const {
    const std::string milliseconds = std::to_string(_clock->Now().UnixMilliseconds());
    if (const Base::Result<> written = Engine::Service<Platform::DataFolder>().Write(ClockFile, milliseconds);
        !written) {
        Base::Log::Warning("{}", written.Message());
    }
}

void DrivenGame::Start() {
    _application = std::make_unique<Application>(_options);
    Step();
}

void DrivenGame::Restart() {
    _application->Settle();
    // The old application is gone before the next is built, so two never exist side by side. The
    // new one gets the next seed: a run begun with 7 goes on with 8.
    _application.reset();
    ++_options.Seed;
    Start();
}

bool DrivenGame::HasQuit() const {
    return _application->GetWorld().WantsQuit();
}

void DrivenGame::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Tested before each frame, so the frame in which the game quits still ends normally, and
        // only a further one fails.
        if (HasQuit()) {
            throw Failure("the game has quit");
        }
        RunFrame();
        if (_application->GetWorld().WantsRestart()) {
            // `Restart` runs the new game's first frame through a nested `Step`, and that frame
            // does not count towards `frames`.
            Restart();
        }
    }
}

void DrivenGame::RunFrame() {
    // The clock moves only once the backend is idle, so that a request always sees the same time.
    _application->Settle();
    // The clock takes whole milliseconds, so the fraction is carried over. At 60 frames a second
    // the first frame moves it by 16 ms and keeps about 0.67; the second has about 17.33, moves it
    // by 17 and keeps 0.33. Without the carry the calendar would fall behind the frames.
    _spareMilliseconds += 1000.0 / _framesPerSecond;
    const auto milliseconds = static_cast<std::int64_t>(_spareMilliseconds);
    _spareMilliseconds -= static_cast<double>(milliseconds);
    _clock->Advance(Base::TimeSpan::FromMilliseconds(milliseconds));

    _application->Step(1.0f / static_cast<float>(_framesPerSecond));
    if (_sound) {
        _sound->Listen(1.0 / _framesPerSecond);
    }
    _errors.Check();
}

// Rounds to the nearest frame: at 60 frames a second 0.4 s is 24 frames, and 0.005 s is none.
int DrivenGame::ToFrames(float seconds) const {
    return static_cast<int>(std::lround(seconds * static_cast<float>(_framesPerSecond)));
}

void DrivenGame::SetFrameRate(int framesPerSecond) {
    // `RunFrame` divides by the rate.
    if (framesPerSecond <= 0) {
        throw Failure("the frame rate must be above 0");
    }
    _framesPerSecond = framesPerSecond;
}

void DrivenGame::Wait(float seconds) {
    Step(ToFrames(seconds));
}

bool DrivenGame::TryWaitUntil(const std::function<bool()>& condition, float limit) {
    // The condition is tested before the first frame, so one that already holds costs no time. A
    // limit of 1 s at 60 frames a second gives 60 frames and 61 tests, the last of them after the
    // final frame.
    for (int framesLeft = ToFrames(limit); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

void DrivenGame::WaitUntil(const std::function<bool()>& condition, std::string_view what, float limit) {
    if (!TryWaitUntil(condition, limit)) {
        throw Failure("waited {} s in vain for {}", limit, what);
    }
}

void DrivenGame::WaitForScene(std::string_view name, float limit) {
    // A misspelt name fails at once and lists the real ones, instead of using up the whole limit.
    if (!Engine::Scenes::Get().IsRegistered(name)) {
        throw Failure("there is no scene {}, only {}", name, fmt::join(Engine::Scenes::Get().RegisteredNames(), ", "));
    }
    WaitUntil([&] { return Engine::Scenes::Get().Find(name) && !Engine::Scenes::Get().IsLoading(); },
              fmt::format("the scene {}", name), limit);
}

void DrivenGame::WaitForText(std::string_view part, float limit) {
    WaitUntil([&] { return Sight::HasText(part); }, fmt::format("the text \"{}\"", part), limit);
}

Engine::Picture DrivenGame::Capture() {
    // The display is kept between pictures and made anew only when the screen's size has changed.
    if (!_display || _display->GetWindow().PixelSize() != Engine::Screen::Size()) {
        _display.reset();
        _display = std::make_unique<Display>(Engine::Screen::Size(), true);
    }
    Engine::Picture picture = _display->Capture();
    // Drawing happens outside `RunFrame`, so errors logged by it are checked here, or they would
    // be blamed on the next frame.
    _errors.Check();
    return picture;
}

void DrivenGame::Shoot(const std::filesystem::path& file) {
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    if (!Capture().SavePng(file)) {
        throw Failure("cannot write {}", file.string());
    }
}

void DrivenGame::Resize(Vector2Int size) {
    // Kept in the options as well, so that an application built by a later `Restart` is given the
    // new size.
    _options.Size = size;
    Engine::Screen::SetSize(size);
    Step(2);
}

void DrivenGame::AdvanceClock(double seconds) {
    // Requests under way finish at the old time before the clock jumps.
    _application->Settle();
    _clock->Advance(Base::TimeSpan::FromSeconds(seconds));
}

void DrivenGame::Away(double seconds) {
    // Keys and buttons are let go while the game still has the focus. The clock jumps between
    // losing and regaining it, and the one frame afterwards is of ordinary length: the time away
    // shows only in the calendar.
    Engine::InputFeed::ReleaseAll();
    _application->GetWorld().SetFocus(false);
    AdvanceClock(seconds);
    _application->GetWorld().SetFocus(true);
    Step();
}

} // namespace Quorvex::Drive
