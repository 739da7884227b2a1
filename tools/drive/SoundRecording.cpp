/*
 * Records the mixer's output and sums it up. `Listen` is called as the run goes on and appends
 * each stretch to one growing buffer, two samples to a frame, noting how many voices sounded.
 * `Report` then reads what was gathered, prints figures and writes the files, and changes nothing
 * in the recording.
 */
#include "tools/drive/SoundRecording.h"

#include "engine/audio/Mixer.h"

namespace Quorvex::Drive {

void SoundRecording::Listen(double seconds) {
    // The fraction of a frame is carried over so that rounding does not add up: two calls of 735.5
    // frames take 735 and then 736.
    _spareFrames += seconds * Engine::SampleRate;
    const auto frames = static_cast<std::size_t>(_spareFrames);
    _spareFrames -= static_cast<double>(frames);
    const std::size_t first = _samples.size();
    _samples.resize(first + 2 * frames);
    // The span is made after the resize, which may move the buffer, and covers only the new
    // samples.
    _mixer->Mix(std::span(_samples).subspan(first));
    const int voices = _mixer->Voices();
    _mostVoices = std::max(_mostVoices, voices);
    _voiceFrames += static_cast<double>(voices) * static_cast<double>(frames);
    _voices.emplace_back(voices, _samples.size());
}

float SoundRecording::MeanVoices() const {
    // Weighted by length: 2 voices for 100 frames and 4 for 300 give 1400 / 400 = 3.5. The factor
    // 2 turns samples into frames, and an empty recording would divide by zero.
    return _samples.empty() ? 0.0f : static_cast<float>(2.0 * _voiceFrames / static_cast<double>(_samples.size()));
}

bool SoundRecording::Report(const std::string& file) const {
    const Listening::Figures figures = Listening::Measure(_samples, false);
    float highest = 0.0f;
    for (const float sample : _samples) {
        highest = std::max(highest, std::abs(sample));
    }
    fmt::print("sound: {:.1f} s, peak {:.1f} dB ({:.3f}), rms {:.1f} dB, loudest tenth {:.1f} dB, voices at most {}, "
               "{:.1f} on average\n",
               figures.Seconds, figures.Peak, highest, figures.Rms, figures.Loudest, _mostVoices, MeanVoices());
    const std::size_t second = 2 * Engine::SampleRate;
    auto frame = _voices.begin();
    for (std::size_t first = 0; first < _samples.size(); first += second) {
        const auto part = std::span(_samples).subspan(first, std::min(second, _samples.size() - first));
        float peak = 0.0f;
        for (const float sample : part) {
            peak = std::max(peak, std::abs(sample));
        }
        int voices = 0;
        // The iterator runs on across the seconds. A stretch counts in the second in which it
        // ends, so one that crosses a border belongs to the later second.
        for (; frame != _voices.end() && frame->second <= first + part.size(); ++frame) {
            voices = std::max(voices, frame->first);
        }
        fmt::print("  {:>4} s  peak {:>6.1f}  loudest tenth {:>6.1f}  voices {:>3}\n", first / second,
                   Listening::ToDecibels(peak), Listening::ToDecibels(Listening::LoudestTenth(part)), voices);
    }
    // The picture is attempted only once the sound file is written.
    if (!Listening::WriteWave(file, _samples) ||
        !Listening::Plot(std::filesystem::path(file).replace_extension(".png"), _samples)) {
        fmt::print(stderr, "quorvex-drive: cannot write {}\n", file);
        return false;
    }
    return true;
}

} // namespace Quorvex::Drive
