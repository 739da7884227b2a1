/*
 * Measures sounds and draws them. Samples are floats with full scale at 1, left and right in turn,
 * and the helpers count in frames of two samples. Measure gathers levels, steps, gaps and the
 * spectrum in one set of figures, Plot draws the waveform and the spectrum, and WriteWave stores
 * the samples as 16-bit sound. Measure and Plot share PowerSpectrum, which cuts the sound into
 * windows and puts each through Transform.
 */
#include "tools/sound/Measure.h"

#include "base/Files.h"
#include "engine/render/Picture.h"

#include <complex>
#include <numbers>

namespace Quorvex::Listening {
namespace {

constexpr float Rate = static_cast<float>(Engine::SampleRate);
// Must be a power of two for Transform. It also sets the width of a bin: at a rate of 48,000, for
// example, 48,000 / 2048 is about 23.4 Hz.
constexpr std::size_t SpectrumFrames = 2048;

std::size_t Frames(std::span<const float> samples) {
    return samples.size() / 2;
}

float Mono(std::span<const float> samples, std::size_t frame) {
    // Frame n has its left sample at 2n and its right one at 2n + 1; averaging the two keeps the
    // result within full scale.
    return 0.5f * (samples[2 * frame] + samples[2 * frame + 1]);
}

// A fast Fourier transform in place. The number of values must be a power of two, and the result
// is not scaled down by it.
void Transform(std::vector<std::complex<float>>& values) {
    const std::size_t count = values.size();
    // Puts the values in bit-reversed order. "reversed" counts up with the carry running from the
    // top bit downwards: for 8 values it goes 4, 2, 6, 1, 5, 3, 7.
    for (std::size_t index = 1, reversed = 0; index < count; ++index) {
        std::size_t bit = count >> 1;
        for (; reversed & bit; bit >>= 1) {
            reversed ^= bit;
        }
        reversed ^= bit;
        // Each pair turns up twice, as 1 and 4 and again as 4 and 1; swapping both times would
        // undo the exchange.
        if (index < reversed) {
            std::swap(values[index], values[reversed]);
        }
    }
    // Joins neighbouring transforms of half the length into one, first pairs, then fours, up to
    // the whole. The factor starts again at 1 for each block and turns by one step per offset.
    for (std::size_t length = 2; length <= count; length <<= 1) {
        const float angle = -2.0f * std::numbers::pi_v<float> / static_cast<float>(length);
        const std::complex<float> turn(std::cos(angle), std::sin(angle));
        for (std::size_t first = 0; first < count; first += length) {
            std::complex<float> factor(1.0f);
            for (std::size_t offset = 0; offset < length / 2; ++offset) {
                const std::complex<float> even = values[first + offset];
                const std::complex<float> odd = values[first + offset + length / 2] * factor;
                values[first + offset] = even + odd;
                values[first + offset + length / 2] = even - odd;
                factor *= turn;
            }
        }
    }
}

/// The mean power of each frequency bin, over windows that overlap by half.
std::vector<float> PowerSpectrum(std::span<const float> samples) {
    // For real samples the upper half of a transform mirrors the lower, so half the bins are
    // enough.
    std::vector<float> power(SpectrumFrames / 2);
    const std::size_t frames = Frames(samples);
    std::vector<std::complex<float>> window(SpectrumFrames);
    // An empty sound still gets one window, of zeros. With 3000 frames the windows start at 0,
    // 1024 and 2048, and what lies past the end counts as silence.
    for (std::size_t first = 0; first < std::max<std::size_t>(frames, 1); first += SpectrumFrames / 2) {
        for (std::size_t index = 0; index < SpectrumFrames; ++index) {
            // Fades the window out at its ends, so that the cut does not look like a click. Two
            // windows half a length apart add up to 1, so frames under both count fully.
            const float hann = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * static_cast<float>(index) /
                                                      static_cast<float>(SpectrumFrames));
            window[index] = first + index < frames ? hann * Mono(samples, first + index) : 0.0f;
        }
        Transform(window);
        for (std::size_t bin = 0; bin < power.size(); ++bin) {
            // The powers are added up over the windows. Both callers use them relative to their
            // total or their peak, so the scale does not matter.
            power[bin] += std::norm(window[bin]);
        }
    }
    return power;
}

float BinFrequency(std::size_t bin) {
    return static_cast<float>(bin) * Rate / static_cast<float>(SpectrumFrames);
}

/// The ear's sensitivity at a frequency relative to 1 kHz, as a factor of power.
float AWeighting(float frequency) {
    const double f2 = static_cast<double>(frequency) * frequency;
    const double gain =
        12194.0 * 12194.0 * f2 * f2 /
        ((f2 + 20.6 * 20.6) * std::sqrt((f2 + 107.7 * 107.7) * (f2 + 737.9 * 737.9)) * (f2 + 12194.0 * 12194.0));
    return static_cast<float>(gain * gain * 1.2589); // +1 dB puts 1 kHz at 0 dB
}

/// A shelf of +4 dB above about 1.7 kHz over a high-pass at 38 Hz, as a factor of power; nearly 1 at 1 kHz.
float KWeighting(float frequency) {
    // Far above 1681 Hz the quotient goes to 1 and the factor to 2.5119, which is +4 dB; at 1681
    // Hz itself it is 1.756, or about +2.4 dB.
    const double shelf = std::pow(static_cast<double>(frequency) / 1681.0, 2.0);
    // At 38 Hz this is 1, so half the power passes, which is -3 dB.
    const double pass = std::pow(static_cast<double>(frequency) / 38.0, 4.0);
    return static_cast<float>((1.0 + 1.5119 * shelf / (1.0 + shelf)) * pass / (1.0 + pass));
}

Bands Spectrum(std::span<const float> samples) {
    const std::vector<float> power = PowerSpectrum(samples);
    Bands bands;
    double total = 0.0;
    double weighted = 0.0;
    double heard = 0.0;
    double heardK = 0.0;
    // Bin 0 is the constant part of the signal, not a tone, and is left out of all the sums.
    for (std::size_t bin = 1; bin < power.size(); ++bin) {
        const float frequency = BinFrequency(bin);
        heard += static_cast<double>(power[bin]) * AWeighting(frequency);
        heardK += static_cast<double>(power[bin]) * KWeighting(frequency);
        const auto band = std::ranges::find_if(Bands::Edges, [&](float edge) { return frequency < edge; });
        // The index is the number of edges that the frequency has reached. Above the last edge the
        // search gives end(), and the minimum keeps that within the shares.
        bands.Shares[std::min<std::size_t>(band - Bands::Edges.begin(), bands.Shares.size() - 1)] += power[bin];
        total += power[bin];
        weighted += static_cast<double>(power[bin]) * frequency;
    }
    // Silence has no power to divide by, so the bands keep their initial values.
    if (total > 0.0) {
        std::ranges::for_each(bands.Shares, [&](float& share) { share = static_cast<float>(share / total); });
        bands.Centre = static_cast<float>(weighted / total);
        // The share of the power that is left after weighting, in decibels: a tenth gives -10 dB.
        // The lower limit keeps the logarithm finite, at -200 dB.
        bands.Weighting = static_cast<float>(10.0 * std::log10(std::max(heard / total, 1e-20)));
        bands.KWeighting = static_cast<float>(10.0 * std::log10(std::max(heardK / total, 1e-20)));
    }
    return bands;
}

float FrameLevel(std::span<const float> samples, std::size_t frame) {
    return std::max(std::abs(samples[2 * frame]), std::abs(samples[2 * frame + 1]));
}

/// The level of each millisecond, as the largest sample in it.
std::vector<float> Envelope(std::span<const float> samples) {
    const std::size_t step = Engine::SampleRate / 1000;
    // Rounds up, so that a last, partly filled step has its entry: with a step of 48, 100 frames
    // give 3.
    std::vector<float> envelope((Frames(samples) + step - 1) / step);
    for (std::size_t frame = 0; frame < Frames(samples); ++frame) {
        envelope[frame / step] = std::max(envelope[frame / step], FrameLevel(samples, frame));
    }
    return envelope;
}

void Append(std::string& bytes, std::uint32_t value, int size) {
    for (int byte = 0; byte < size; ++byte) {
        // The lowest byte goes first, whatever the machine's own order: 0x1234 in two bytes
        // becomes 0x34, 0x12.
        bytes.push_back(static_cast<char>((value >> (8 * byte)) & 0xFF));
    }
}

void DrawLine(Engine::Picture& picture, Base::Vector2 from, Base::Vector2 to, Engine::Pixel colour) {
    // One step more than the longer side has pixels, so the points leave no gaps. It is also at
    // least 1, which avoids a division by zero when both ends are the same.
    const int steps = static_cast<int>(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y))) + 1;
    for (int step = 0; step <= steps; ++step) {
        const Base::Vector2 at = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
        const int x = static_cast<int>(at.x);
        const int y = static_cast<int>(at.y);
        // Points outside the picture are dropped, so callers may pass lines that leave it.
        if (x >= 0 && y >= 0 && x < picture.Width && y < picture.Height) {
            picture.At(x, y) = colour;
        }
    }
}

} // namespace

Samples FromSound(const Engine::Sound& sound) {
    Samples samples(sound.Samples.begin(), sound.Samples.end());
    std::ranges::for_each(samples, [](float& sample) { sample /= Engine::Sound::FullScale; });
    return samples;
}

float ToDecibels(float level) {
    // A level of 1 is 0 dB and 0.5 about -6 dB. The limit of 1e-10 is itself -200 dB, so the floor
    // joins on without a jump.
    return level > 1e-10f ? 20.0f * std::log10(level) : -200.0f;
}

float LoudestTenth(std::span<const float> samples) {
    const std::size_t window = Engine::SampleRate / 10;
    double energy = 0.0;
    double most = 0.0;
    for (std::size_t frame = 0; frame < Frames(samples); ++frame) {
        const auto power = [&](std::size_t at) {
            return samples[2 * at] * samples[2 * at] + samples[2 * at + 1] * samples[2 * at + 1];
        };
        // A sliding sum: the new frame comes in and the one a window earlier drops out, so one
        // pass is enough.
        energy += power(frame) - (frame >= window ? power(frame - window) : 0.0f);
        most = std::max(most, energy);
    }
    // Always divides by a full window, so a shorter sound counts as if silence followed: 50 ms at
    // a steady level come out 3 dB lower than 100 ms.
    return static_cast<float>(std::sqrt(most / static_cast<double>(2 * window)));
}

Figures Measure(std::span<const float> samples, bool loops) {
    Figures figures;
    const std::size_t frames = Frames(samples);
    // Must come first: below, frames is a divisor, and frames - 1 would wrap around.
    if (frames == 0) {
        return figures;
    }
    figures.Seconds = static_cast<float>(frames) / Rate;
    double energy = 0.0;
    glm::dvec2 sum{0.0};
    float peak = 0.0f;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const float left = samples[2 * frame];
        const float right = samples[2 * frame + 1];
        energy += left * left + right * right;
        sum += glm::dvec2(left, right);
        peak = std::max(peak, FrameLevel(samples, frame));
        // Counts samples rather than frames, so a frame that clips in both ears adds two.
        figures.Clipped += (std::abs(left) >= 0.999f ? 1 : 0) + (std::abs(right) >= 0.999f ? 1 : 0);
    }
    figures.Peak = ToDecibels(peak);
    figures.Rms = ToDecibels(static_cast<float>(std::sqrt(energy / static_cast<double>(2 * frames))));
    figures.Loudest = ToDecibels(LoudestTenth(samples));
    figures.Offset = static_cast<float>(std::max(std::abs(sum.x), std::abs(sum.y)) / static_cast<double>(frames));

    const std::size_t last = frames - 1;
    const float first = FrameLevel(samples, 0);
    // The jump at the end. A loop goes from its last frame straight to its first, so their
    // difference counts; any other sound falls to silence from its last level.
    const float end =
        loops ? std::max(std::abs(samples[2 * last] - samples[0]), std::abs(samples[2 * last + 1] - samples[1]))
              : FrameLevel(samples, last);
    // A loop has its seam in EndStep and no step of its own at the start. Otherwise the step is
    // relative to the peak: a first level of 0.05 under a peak of 0.5 gives -20 dB.
    figures.StartStep = loops ? -200.0f : ToDecibels(first) - figures.Peak;
    float largestStep = 0.0f;
    for (std::size_t sample = 2; sample < samples.size(); ++sample) {
        // Two samples back is the same ear one frame earlier.
        largestStep = std::max(largestStep, std::abs(samples[sample] - samples[sample - 2]));
    }
    figures.LargestStep = ToDecibels(largestStep) - figures.Peak;
    figures.EndStep = ToDecibels(end) - figures.Peak;

    const std::vector<float> envelope = Envelope(samples);
    // Two limits, so that a sound may fade below the first without counting as a gap. In complete
    // silence both are 0, which puts the onset at 0 and finds no gap.
    const float audible = peak * 0.0316f; // 30 dB down
    const float silent = peak * 0.00316f; // 50 dB down
    const auto onset = std::ranges::find_if(envelope, [&](float level) { return level >= audible; });
    figures.Onset = static_cast<float>(onset - envelope.begin()) / 1000.0f;
    const auto lastSound =
        std::ranges::find_if(envelope.rbegin(), envelope.rend(), [&](float level) { return level >= audible; });
    // base() points just behind the last audible entry, so the loop covers everything from the
    // onset to there and leaves out silence before and after.
    const auto end2 = lastSound.base();
    int gap = 0;
    int longest = 0;
    for (auto at = onset; at < end2; ++at) {
        gap = *at < silent ? gap + 1 : 0;
        longest = std::max(longest, gap);
    }
    figures.LongestGap = static_cast<float>(longest) / 1000.0f;
    figures.Spectrum = Spectrum(samples);
    return figures;
}

bool WriteWave(const std::filesystem::path& file, std::span<const float> samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string bytes = "RIFF";
    // The size leaves out the first 8 of the header's 44 bytes, hence 36.
    Append(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    Append(bytes, 16, 4);
    Append(bytes, 1, 2); // integer samples
    Append(bytes, 2, 2);
    Append(bytes, Engine::SampleRate, 4);
    // Bytes per second: a frame is two samples of two bytes.
    Append(bytes, Engine::SampleRate * 4, 4);
    Append(bytes, 4, 2);
    Append(bytes, 16, 2);
    bytes += "data";
    Append(bytes, dataBytes, 4);
    for (const float sample : samples) {
        // Clamped first, because a louder sample would not fit into 16 bits and could change its
        // sign.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        Append(bytes, static_cast<std::uint16_t>(value), 2);
    }
    return Base::Files::Write(file.string(), bytes).Ok();
}

bool Plot(const std::filesystem::path& file, std::span<const float> samples) {
    constexpr int width = 1200;
    constexpr int waveHeight = 300;
    constexpr int spectrumHeight = 200;
    const Engine::Pixel background(20, 22, 28, 255);
    const Engine::Pixel grid(60, 64, 76, 255);
    const Engine::Pixel limit(150, 60, 60, 255);
    Engine::Picture picture(width, waveHeight + spectrumHeight, background);

    // Each ear gets half of the waveform's height; red lines mark full scale.
    const std::size_t frames = Frames(samples);
    for (int ear = 0; ear < 2; ++ear) {
        // With a height of 300, the ears have their middles at 75 and 225 and full scale lies 67.5
        // away, so the first ear's limits are at 7.5 and 142.5.
        const float middle = (static_cast<float>(ear) + 0.5f) * waveHeight / 2.0f;
        const float scale = 0.45f * waveHeight / 2.0f;
        DrawLine(picture, {0.0f, middle}, {width - 1.0f, middle}, grid);
        DrawLine(picture, {0.0f, middle - scale}, {width - 1.0f, middle - scale}, limit);
        DrawLine(picture, {0.0f, middle + scale}, {width - 1.0f, middle + scale}, limit);
        for (int column = 0; column < width && frames > 0; ++column) {
            const std::size_t first = frames * column / width;
            // Gives each column at least one frame when there are fewer frames than columns: with
            // 600, columns 0 and 1 both show frame 0.
            const std::size_t end = std::max(first + 1, frames * (column + 1) / width);
            // Starting both at 0 makes each bar touch the middle line, even where all samples lie
            // on one side.
            float low = 0.0f;
            float high = 0.0f;
            for (std::size_t frame = first; frame < std::min(end, frames); ++frame) {
                low = std::min(low, samples[2 * frame + ear]);
                high = std::max(high, samples[2 * frame + ear]);
            }
            const Engine::Pixel colour = ear == 0 ? Engine::Pixel(90, 200, 255, 255) : Engine::Pixel(255, 190, 90, 255);
            DrawLine(picture, {static_cast<float>(column), middle - high * scale},
                     {static_cast<float>(column), middle - low * scale}, colour);
        }
    }

    // The spectrum from 20 Hz to 20 kHz across, 0 to -100 dB of its own peak down; grid lines at the band edges.
    const std::vector<float> power = PowerSpectrum(samples);
    // The lower limit avoids dividing by zero for a silent sound.
    const float most = std::max(*std::ranges::max_element(power), 1e-20f);
    // A logarithmic scale, where 1000 is 20 kHz over 20 Hz: 20 Hz lands at 0, about 632 Hz at 600
    // and 20 kHz at 1200.
    const auto xOf = [&](float frequency) { return width * std::log(frequency / 20.0f) / std::log(1000.0f); };
    for (const float edge : Bands::Edges) {
        DrawLine(picture, {xOf(edge), static_cast<float>(waveHeight)}, {xOf(edge), picture.Height - 1.0f}, grid);
    }
    // A negative x means that there is no point to draw from yet. Bins below 20 Hz also have one,
    // so the curve begins at the first bin inside the picture.
    Base::Vector2 previous{-1.0f};
    for (std::size_t bin = 1; bin < power.size(); ++bin) {
        // Relative to the strongest bin, which gets 0 dB and y = 300; -50 dB is at 400. The small
        // addend keeps the logarithm finite for an empty bin.
        const float decibels = std::max(-100.0f, 10.0f * std::log10(power[bin] / most + 1e-20f));
        const Base::Vector2 at{xOf(BinFrequency(bin)), waveHeight + spectrumHeight * (-decibels / 100.0f)};
        if (previous.x >= 0.0f) {
            DrawLine(picture, previous, at, Engine::Pixel(140, 255, 140, 255));
        }
        previous = at;
    }
    return picture.SavePng(file);
}

} // namespace Quorvex::Listening
