#pragma once

#include "engine/audio/Sound.h"

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Quorvex::Listening {

/// Stereo samples, left and right in turn, with full scale at 1.
using Samples = std::vector<float>;

Samples FromSound(const Engine::Sound& sound);

/// Where the power of a sound lies.
struct Bands {
    static constexpr std::array<float, 6> Edges{80.0f, 300.0f, 1000.0f, 4000.0f, 10000.0f, 22050.0f};
    static constexpr std::array<const char*, 6> Names{"sub", "bass", "low", "mid", "high", "air"};

    /// Shares of the power, adding up to 1.
    std::array<float, 6> Shares{};
    /// The power-weighted mean frequency, in hertz.
    float Centre = 0.0f;
    /// How much louder or quieter the ear finds the sound than its level says, in decibels: by A-weighting, which is
    /// for quiet sounds and hears little bass, and by K-weighting, which is for loudness at an ordinary level.
    float Weighting = 0.0f;
    float KWeighting = 0.0f;
};

/// What can be heard wrong in a sound without listening to it. Levels are in decibels below full scale.
struct Figures {
    float Seconds = 0.0f;
    float Peak = -200.0f;
    /// Of the whole sound, and of its loudest tenth of a second.
    float Rms = -200.0f;
    float Loudest = -200.0f;
    /// Samples at full scale, or so near it that they were clipped.
    std::size_t Clipped = 0;
    /// The mean of the larger ear, as a share of full scale.
    float Offset = 0.0f;
    /// The step from silence to the first frame and from the last frame to silence (or, in a loop, to the first
    /// frame), in decibels below the peak. A step within 30 dB of the peak is heard as a click.
    float StartStep = -200.0f;
    float EndStep = -200.0f;
    /// The largest step from one frame to the next anywhere inside, in decibels below the peak: in a loop the step at
    /// the seam is heard only if it is larger than this.
    float LargestStep = -200.0f;
    /// Until the sound is within 30 dB of its peak.
    float Onset = 0.0f;
    /// The longest stretch, before the sound has died away for good, that is more than 50 dB below the peak.
    float LongestGap = 0.0f;
    Bands Spectrum;
};

Figures Measure(std::span<const float> samples, bool loops);

/// The level of the loudest tenth of a second, as the synthesiser measures it.
float LoudestTenth(std::span<const float> samples);
float ToDecibels(float level);

/// 16-bit stereo at the sample rate.
[[nodiscard]] bool WriteWave(const std::filesystem::path& file, std::span<const float> samples);
/// The waveform of both ears above and the spectrum below.
[[nodiscard]] bool Plot(const std::filesystem::path& file, std::span<const float> samples);

} // namespace Quorvex::Listening
