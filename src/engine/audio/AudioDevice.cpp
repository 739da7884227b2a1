/*
 * Opens the default sound output through SDL, which then calls back on a thread of its own to have
 * the mixer fill each buffer. The destructor undoes just the steps that succeeded, in reverse
 * order.
 */
#include "engine/audio/AudioDevice.h"

#include "base/Log.h"
#include "engine/audio/Sound.h"
#include "engine/window/MutedStandardError.h"

#include <SDL.h>

namespace Engine {
namespace {

constexpr int FramesPerBuffer = 1024;

void FillBuffer(void* mixer, Uint8* buffer, int bytes) {
    // A full buffer of 1024 stereo frames is 8192 bytes, or 2048 floats.
    const std::size_t samples = static_cast<std::size_t>(bytes) / sizeof(float);
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), samples});
}

} // namespace

AudioDevice::AudioDevice() {
    const SDL_AudioSpec format{.freq = SampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = FramesPerBuffer,
                               .callback = FillBuffer,
                               .userdata = _mixer.get()};
    {
        const MutedStandardError muted;
        _initialized = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        _device = _initialized ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
    }
    if (_device == 0) {
        Base::Log::Info("Playing without sound: {}", SDL_GetError());
        return;
    }
    // SDL opens a device paused; the callbacks start here.
    SDL_PauseAudioDevice(_device, 0);
}

AudioDevice::~AudioDevice() {
    if (_device != 0) {
        // Waits for a running callback, which uses the mixer through a plain pointer.
        SDL_CloseAudioDevice(_device);
    }
    if (_initialized) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

} // namespace Engine
