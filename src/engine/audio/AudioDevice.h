#pragma once

#include "engine/audio/Mixer.h"

#include <memory>

namespace Engine {

/// The sound card, playing a mixer for as long as it lives.
class AudioDevice {
public:
    /// Without a sound card this is no error: the device is simply not open.
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Null when the device is not open.
    std::shared_ptr<Mixer> Output() const { return _device != 0 ? _mixer : nullptr; }

private:
    std::shared_ptr<Mixer> _mixer = std::make_shared<Mixer>();
    bool _initialized = false;
    std::uint32_t _device = 0;
};

} // namespace Engine
