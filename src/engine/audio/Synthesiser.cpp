/*
 * Turns a recipe into 16-bit stereo samples. The layers add their notes to one floating-point
 * track that grows as needed; reverberation, folding into a loop and scaling to the wanted
 * loudness follow in that order, because each works on what the one before leaves. `CheckRecipe`
 * must come first: the later steps divide by values that it requires to be above 0. One random
 * source with a fixed seed runs through all notes, so their order is part of the result.
 */
#include "engine/audio/Synthesiser.h"

#include "base/Random.h"

#include <numbers>
#include <sstream>
#include <stdexcept>

namespace Engine {
namespace {

using Frame = Base::Vector2; // Left and right.
using Track = std::vector<Frame>;
using Chord = std::vector<float>;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Rate = static_cast<float>(SampleRate);
constexpr float HighestPeak = 0.89f;
// 19845 Hz, short of half the sample rate, where the tangent in `Channel::Tune` would run off to
// infinity.
constexpr float HighestPitch = 0.45f * Rate;
constexpr float LongestSeconds = 300.0f;
/// Pitch and filter change slowly enough to be worked out only this often.
constexpr std::size_t FramesPerControlStep = 16;

// `ParseWave` casts an index to this type, so its names must keep the same order.
enum class Wave { Sine, Triangle, Saw, Square, Bell, Noise };

std::size_t ToFrames(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * Rate));
}

// For amplitudes, not power: -20 gives 0.1.
float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20.0f);
}

Wave ParseWave(std::string_view name) {
    constexpr std::array<std::string_view, 6> names{"Sine", "Triangle", "Saw", "Square", "Bell", "Noise"};
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        throw std::runtime_error(fmt::format("\"{}\" is no wave", name));
    }
    return static_cast<Wave>(found - names.begin());
}

float ParseNote(std::string_view note) {
    constexpr std::array<std::string_view, 12> scale{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    constexpr int semitonesUpToA4 = 57;
    // The last character is the octave and the rest the name. An empty note, as in "A2++C3", is
    // not in the scale and throws before `back` is reached.
    const auto found = std::ranges::find(scale, note.substr(0, note.size() - 1));
    if (found == scale.end() || note.back() < '0' || note.back() > '8') {
        throw std::runtime_error(fmt::format("\"{}\" is no note", note));
    }
    // Counts semitones from A4: C4 is 0 + 48 - 57 = -9, or 261.6 Hz.
    const auto semitones = (found - scale.begin()) + 12 * (note.back() - '0') - semitonesUpToA4;
    return 440.0f * std::exp2(static_cast<float>(semitones) / 12.0f);
}

std::vector<Chord> ParseTune(const SoundLayer& layer) {
    std::vector<Chord> tune;
    std::istringstream steps(layer.Notes);
    for (std::string step; steps >> step;) {
        Chord& chord = tune.emplace_back();
        // A rest becomes an empty chord, which still takes up its step.
        std::istringstream notes(step == "-" ? "" : step);
        for (std::string note; std::getline(notes, note, '+');) {
            chord.push_back(ParseNote(note));
        }
    }
    // Never empty, which `AddLayer` needs for its remainder.
    return tune.empty() ? std::vector<Chord>{{layer.Pitch}} : tune;
}

/// Rounds off the jump of a saw or a square, which would otherwise alias.
float SmoothJump(float phase, float step) {
    // Within one step of the jump the correction runs from 0 up to 1 before it and from -1 back to
    // 0 after it, so the wave meets in the middle. With a step of 0.01, phase 0.995 gives 0.25 and
    // phase 0.005 gives -0.25.
    if (phase < step) {
        const float after = phase / step - 1.0f;
        return -after * after;
    }
    if (phase > 1.0f - step) {
        const float before = (phase - 1.0f) / step + 1.0f;
        return before * before;
    }
    return 0.0f;
}

/// One ear's share of a note: an oscillator, a resonant low-pass filter and a high-pass filter.
class Channel {
public:
    // Keeps references to the layer and the random source, which must outlive it. A `HighPass` of
    // 0 gives a share of 0, and the filter then changes nothing.
    Channel(const SoundLayer& layer, Base::Random& noise)
        : _layer(layer), _wave(ParseWave(layer.Wave)), _noise(noise),
          _highPassShare(1.0f - std::exp(-2.0f * Pi * layer.HighPass / Rate)) {}

    // Must run before the first `Next`, since the step and the filter scale start at 0.
    void Tune(float pitch, float cutOff) {
        _step = std::min(pitch, HighestPitch) / Rate;
        _filterGain = std::tan(Pi * std::min(cutOff, HighestPitch) / Rate);
        // Solves the two filter equations together, as `band` and `low` depend on each other
        // within the same frame.
        _filterScale = 1.0f / (1.0f + _filterGain * (_filterGain + 1.0f / _layer.Resonance));
    }

    /// `level` is the envelope, from 0 to 1: a bell grows duller as it fades.
    float Next(float level) {
        float sample = Oscillate(level);
        // The phase is added up instead of derived from the time, so a change of pitch bends the
        // wave without a jump.
        _phase += _step;
        _phase -= std::floor(_phase);
        if (_layer.LowPass > 0.0f) {
            sample = LowPass(sample);
        }
        // Follows the slow part of the sample, which is then taken away.
        _rumble += _highPassShare * (sample - _rumble);
        sample = (sample - _rumble) * level;
        // The envelope is applied before the saturation, so a note grows cleaner as it fades.
        return _layer.Drive > 0.0f ? std::tanh(sample * (1.0f + _layer.Drive)) : sample;
    }

private:
    float Oscillate(float level) {
        const float angle = 2.0f * Pi * _phase;
        switch (_wave) {
        case Wave::Sine:
            return std::sin(angle);
        case Wave::Triangle:
            return 4.0f * std::abs(_phase - 0.5f) - 1.0f;
        case Wave::Saw:
            return 2.0f * _phase - 1.0f - SmoothJump(_phase, _step);
        case Wave::Square:
            // A square jumps at phase 0 and again at 0.5, so the second correction is shifted by
            // half a turn and has the opposite sign.
            return (_phase < 0.5f ? 1.0f : -1.0f) + SmoothJump(_phase, _step) -
                   SmoothJump(glm::fract(_phase + 0.5f), _step);
        case Wave::Bell:
            // A sine at three times the pitch shifts the phase, by less as the level falls.
            return std::sin(angle + level * std::sin(3.0f * angle));
        case Wave::Noise:
            // Both ears draw from the same source in turn, so each hears different noise.
            return _noise.Range(-1.0f, 1.0f);
        }
        return 0.0f;
    }

    /// A state-variable filter, which stays stable while its cut-off moves.
    float LowPass(float sample) {
        const float band = _filterScale * (_bandState + _filterGain * (sample - _lowState));
        const float low = _lowState + _filterGain * band;
        // Each state is mirrored about the new output, which is the trapezoidal rule for an
        // integrator.
        _bandState = 2.0f * band - _bandState;
        _lowState = 2.0f * low - _lowState;
        return low;
    }

    const SoundLayer& _layer;
    Wave _wave;
    Base::Random& _noise;
    float _highPassShare;
    float _phase = 0.0f;
    float _step = 0.0f;
    float _filterGain = 0.0f;
    float _filterScale = 0.0f;
    float _bandState = 0.0f;
    float _lowState = 0.0f;
    float _rumble = 0.0f;
};

void AddNote(Track& track, const SoundLayer& layer, float pitch, float start, Base::Random& noise) {
    const std::size_t first = ToFrames(start);
    const std::size_t length = ToFrames(layer.Seconds);
    // Only ever grows the track, as a later note may end before an earlier one.
    track.resize(std::max(track.size(), first + length));

    const Frame gain = layer.Gain * glm::min(Frame(1.0f - layer.Pan, 1.0f + layer.Pan), 1.0f);
    // Each ear takes half: 1200 cents are an octave, hence 2400. At 440 Hz a detune of 10 puts the
    // ears about 1.3 Hz below and above.
    const float detune = std::exp2(layer.Detune / 2400.0f);
    // Spread over the time after the attack; `Attack` below `Seconds` keeps the divisor above 0.
    const float decayPerFrame = FromDecibels(-layer.Decay / ((layer.Seconds - layer.Attack) * Rate));
    Channel left(layer, noise);
    Channel right(layer, noise);
    float decay = 1.0f;
    for (std::size_t frame = 0; frame < length; ++frame) {
        const float time = static_cast<float>(frame) / Rate;
        // Includes frame 0, so both channels are tuned before their first sample.
        if (frame % FramesPerControlStep == 0) {
            const float progress = time / layer.Seconds;
            const float vibrato = layer.VibratoDepth * std::sin(2.0f * Pi * layer.VibratoRate * time);
            // The slide is even in musical terms: with 0.5, halfway through the pitch is at 0.71
            // of its start.
            const float pitchNow = pitch * std::pow(layer.Slide, progress) * std::exp2(vibrato / 12.0f);
            const float cutOff = layer.LowPass * std::pow(layer.Sweep, progress);
            left.Tune(pitchNow / detune, cutOff);
            right.Tune(pitchNow * detune, cutOff);
        }
        decay *= time > layer.Attack ? decayPerFrame : 1.0f;
        const float level = decay * glm::smoothstep(0.0f, layer.Attack, time) *
                            glm::smoothstep(0.0f, layer.Release, layer.Seconds - time);
        // Braces fix the order of evaluation, left before right. With parentheses a compiler could
        // swap the noise of the two ears.
        track[first + frame] += gain * Frame{left.Next(level), right.Next(level)};
    }
}

void AddLayer(Track& track, const SoundLayer& layer, float loopSeconds, Base::Random& noise) {
    const std::vector<Chord> tune = ParseTune(layer);
    const bool repeats = loopSeconds > 0.0f && !layer.Notes.empty();
    // A loop of 8 s with steps of 0.25 s has 32 steps; a tune of 12 is then played twice and two
    // thirds.
    const std::size_t steps = repeats ? static_cast<std::size_t>(std::lround(loopSeconds / layer.Step)) : tune.size();
    for (std::size_t step = 0; step < steps; ++step) {
        for (const float pitch : tune[step % tune.size()]) {
            // Multiplied out for each step, so that rounding errors do not build up over a long
            // tune.
            AddNote(track, layer, pitch, layer.Start + static_cast<float>(step) * layer.Step, noise);
        }
    }
}

/// Eight damped delay lines that feed each other; the even ones are heard on the left, the odd ones on the right.
void AddReverb(Track& track, float share, float seconds) {
    // From 25 to 79 ms. Different lengths keep the echoes from falling on the same beat.
    constexpr std::array<std::size_t, 8> lengths{1123, 1361, 1627, 1913, 2269, 2633, 3041, 3499};
    constexpr float brightness = 0.55f;
    constexpr float bassShare = 0.04f;  // Below about 300 Hz little is sent in, or some notes would boom.
    constexpr float inaudible = 1e-12f; // Keeps the lines clear of denormal numbers, which are slow.
    struct Line {
        std::vector<float> Samples;
        std::size_t Position = 0;
        float Feedback = 0.0f;
        float Output = 0.0f;
    };
    std::vector<Line> lines;
    for (const std::size_t length : lengths) {
        const float tripsToSilence = seconds * Rate / static_cast<float>(length);
        // Level falls by 60 decibels in `seconds`. For 1 s the shortest line makes about 39 trips
        // and loses 1.5 decibels on each.
        lines.push_back({.Samples = std::vector<float>(length), .Feedback = FromDecibels(-60.0f / tripsToSilence)});
    }

    // Makes room for the tail to ring out.
    track.resize(track.size() + ToFrames(seconds));
    Frame bass;
    for (Frame& frame : track) {
        bass += bassShare * (frame - bass);
        const Frame sent = frame - bass;
        Frame wet;
        for (int index = 0; Line & line : lines) {
            // A low-pass in each line, so high tones die away sooner, as in a room.
            line.Output += brightness * (line.Samples[line.Position] * line.Feedback - line.Output);
            wet[index++ % 2] += line.Output;
        }
        // Taking a quarter of the sum of all eight from each line passes the energy around without
        // adding any; only the feedback and the damping reduce it. The sum needs every output,
        // hence two loops.
        const float reflected = (wet.x + wet.y) * 2.0f / static_cast<float>(lines.size());
        for (int index = 0; Line & line : lines) {
            line.Samples[line.Position] = sent[index++ % 2] + line.Output - reflected + inaudible;
            line.Position = line.Position + 1 == line.Samples.size() ? 0 : line.Position + 1;
        }
        frame = glm::mix(frame, 0.5f * wet, share);
    }
}

void FoldIntoLoop(Track& track, std::size_t length) {
    for (std::size_t frame = length; frame < track.size(); ++frame) {
        // The length must be above 0. With a length of 100, frame 250 is added to frame 50, so
        // even a tail longer than the loop is kept.
        track[frame % length] += track[frame];
    }
    // Also pads a shorter track with silence up to the loop's length.
    track.resize(length);
}

float GainForLoudness(const Track& track, float loudness) {
    const std::size_t window = ToFrames(0.1f);
    // Doubles, because millions of additions and subtractions in one running sum would wear down a
    // float.
    double energy = 0.0;
    double mostEnergy = 0.0;
    float peak = 0.0f;
    for (std::size_t frame = 0; frame < track.size(); ++frame) {
        energy += glm::dot(track[frame], track[frame]);
        energy -= frame >= window ? glm::dot(track[frame - window], track[frame - window]) : 0.0f;
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max({peak, std::abs(track[frame].x), std::abs(track[frame].y)});
    }
    // Divides by the full window even for a shorter track, which thus counts as if silence
    // followed it.
    const auto level = static_cast<float>(std::sqrt(mostEnergy / static_cast<double>(2 * window)));
    // Whichever is lower wins: at -18 decibels, level 0.05 asks for 2.5, but a peak of 0.5 allows
    // only 1.78. A silent track gets 0 instead of a division by 0.
    return peak > 0.0f ? std::min(FromDecibels(loudness) / level, HighestPeak / peak) : 0.0f;
}

void Require(bool holds, const char* rule) {
    if (!holds) {
        throw std::runtime_error(rule);
    }
}

} // namespace

void CheckRecipe(const SoundRecipe& recipe) {
    // NaN fails both comparisons and is refused too.
    const auto isTime = [](float seconds) { return seconds >= 0.0f && seconds <= LongestSeconds; };
    Require(!recipe.Layers.empty(), "there are no layers");
    Require(isTime(recipe.LoopSeconds) && isTime(recipe.ReverbSeconds) && recipe.ReverbSeconds > 0.0f,
            "LoopSeconds or ReverbSeconds is out of range");
    for (const SoundLayer& layer : recipe.Layers) {
        // Called only for the exception that a bad name throws; the results are dropped, as with
        // the tune below.
        ParseWave(layer.Wave);
        ParseTune(layer);
        Require(isTime(layer.Start) && isTime(layer.Seconds) && isTime(layer.Step), "a time is out of range");
        Require(layer.Attack > 0.0f && layer.Attack < layer.Seconds, "Attack must lie between 0 and Seconds");
        Require(std::min({layer.Release, layer.Step, layer.Pitch, layer.Slide, layer.Sweep, layer.Resonance}) > 0.0f,
                "Release, Step, Pitch, Slide, Sweep and Resonance must be above 0");
    }
}

Sound Synthesise(const SoundRecipe& recipe) {
    CheckRecipe(recipe);
    Base::Random noise(1);
    Track track;
    for (const SoundLayer& layer : recipe.Layers) {
        AddLayer(track, layer, recipe.LoopSeconds, noise);
    }
    if (recipe.Reverb > 0.0f) {
        AddReverb(track, recipe.Reverb, recipe.ReverbSeconds);
    }
    if (const std::size_t loopFrames = ToFrames(recipe.LoopSeconds); loopFrames > 0) {
        // After the reverberation, so that its tail also wraps round to the beginning.
        FoldIntoLoop(track, loopFrames);
    }

    const float gain = GainForLoudness(track, recipe.Loudness) * Sound::FullScale;
    Sound sound;
    sound.Samples.reserve(2 * track.size());
    for (const Frame& frame : track) {
        // Fits 16 bits, since the gain holds every peak to 0.89 of full scale.
        sound.Samples.push_back(static_cast<std::int16_t>(frame.x * gain));
        sound.Samples.push_back(static_cast<std::int16_t>(frame.y * gain));
    }
    return sound;
}

} // namespace Engine
