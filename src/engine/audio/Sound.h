#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// Frames a second of everything that is synthesised and mixed.
inline constexpr int SampleRate = 44100;

/// Finished stereo samples, left and right in turn.
struct Sound {
    static constexpr float FullScale = 32767.0f;

    std::size_t Frames() const { return Samples.size() / 2; }

    std::vector<std::int16_t> Samples;
};

} // namespace Engine
