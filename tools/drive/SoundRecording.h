#pragma once

#include "tools/sound/Measure.h"

#include <memory>

namespace Engine {
class Mixer;
}

namespace Quorvex::Drive {

/// What a player would have heard of a run: the mixer's output, taken frame by frame as if a sound card asked for it.
class SoundRecording {
public:
    explicit SoundRecording(std::shared_ptr<Engine::Mixer> mixer) : _mixer(std::move(mixer)) {}

    /// Takes the next `seconds` of the mix.
    void Listen(double seconds);

    const Listening::Samples& Samples() const { return _samples; }
    int MostVoices() const { return _mostVoices; }
    float MeanVoices() const;
    /// Prints its figures, second by second, and writes it to `file` as a .wav with its picture beside it.
    /// False when the recording could not be written.
    bool Report(const std::string& file) const;

private:
    std::shared_ptr<Engine::Mixer> _mixer;
    Listening::Samples _samples;
    double _spareFrames = 0.0;
    int _mostVoices = 0;
    /// The voices after each frame, and the samples up to it.
    std::vector<std::pair<int, std::size_t>> _voices;
    double _voiceFrames = 0.0;
};

} // namespace Quorvex::Drive
