#include "app/MainLoop.h"

#include "app/Application.h"
#include "app/Display.h"
#include "base/Log.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/window/FramePacer.h"

namespace Quorvex {
namespace {

/// For when the game names no rate and the display does not hold the loop back either.
constexpr int HighestFrameRate = 240;
constexpr int MinimizedFrameRate = 15;

int FrameRate(const Engine::Window::Status& status) {
    if (status.Minimized) {
        return MinimizedFrameRate;
    }
    return Engine::Time::TargetFrameRate() > 0 ? Engine::Time::TargetFrameRate() : HighestFrameRate;
}

/// Logs each scene's first drawn frame, which is where a developer times the start and the loads.
class DrawnScenes {
public:
    void Note() {
        const std::string& name = Engine::Scenes::Get().Active().Name();
        if (name != _last) {
            _last = name;
            Base::Log::Info("The scene {} is drawn", name);
        }
    }

private:
    std::string _last;
};

/// Whether the game wants to be started again.
bool PlayOneRun(AppOptions options, Display& display, const std::function<void()>& onRunStart) {
    const bool isDeveloper = options.Developer;
    DrawnScenes drawnScenes;
    Engine::Window& window = display.GetWindow();
    options.Size = window.PixelSize();
    Application application(std::move(options));
    Engine::World& world = application.GetWorld();
    window.ConnectClipboard();
    if (onRunStart) {
        onRunStart();
    }

    Engine::FramePacer pacer;
    Engine::Window::Status status;
    while (!world.WantsQuit()) {
        const float seconds = pacer.NextFrame(FrameRate(status));
        status = window.PumpEvents();
        if (status.CloseRequested) {
            return false;
        }
        world.SetFocus(status.Focused);
        application.Step(seconds);
        if (!status.Minimized) {
            display.Draw();
            window.Present();
            if (isDeveloper) {
                drawnScenes.Note();
            }
        }
    }
    return world.WantsRestart();
}

} // namespace

void PlayInWindow(AppOptions options, const std::function<void()>& onRunStart) {
    Display display(options.Size, false);
    const Engine::AudioDevice audio;
    options.Mixer = audio.Output();
    while (PlayOneRun(options, display, onRunStart)) {
        ++options.Seed;
    }
}

} // namespace Quorvex
