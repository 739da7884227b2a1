#pragma once

#include <string>
#include <vector>

namespace Base {
class JsonFields;
}

namespace Engine {

/// One voice of a recipe: a waveform that is played once, or for every note of a tune. Times are in seconds and
/// pitches in hertz.
struct SoundLayer {
    /// "Sine", "Triangle", "Saw", "Square", "Bell" or "Noise".
    std::string Wave = "Sine";
    float Gain = 1.0f;
    float Start = 0.0f;
    /// The length of each note.
    float Seconds = 0.2f;

    /// The pitch where there is no tune.
    float Pitch = 440.0f;
    /// Steps parted by blanks, each a note ("F#4"), a chord ("A2+E3+C4") or a rest ("-"). In a loop the tune repeats.
    std::string Notes;
    /// The time from one step to the next.
    float Step = 0.1f;
    /// The pitch ends at this multiple of where it began.
    float Slide = 1.0f;
    /// In cents: the left and the right ear are tuned apart by this much, which widens the sound.
    float Detune = 0.0f;
    float VibratoRate = 0.0f;
    /// In semitones.
    float VibratoDepth = 0.0f;

    float Attack = 0.002f;
    /// After the attack the level falls by this many decibels over the note.
    float Decay = 40.0f;
    /// The fade to silence at the note's end.
    float Release = 0.01f;

    /// The cut-off of a low-pass filter, or 0 for none. It ends at `Sweep` times this.
    float LowPass = 0.0f;
    float Sweep = 1.0f;
    float Resonance = 0.7f;
    float HighPass = 0.0f;
    /// Saturation; 0 is clean.
    float Drive = 0.0f;
    /// From -1 (left) to 1 (right).
    float Pan = 0.0f;

    void Fields(Base::JsonFields& fields);
};

/// How to synthesise one sound or piece of music.
struct SoundRecipe {
    /// The level of the loudest tenth of a second, in decibels below full scale. Lowered if the sound would clip.
    float Loudness = -18.0f;
    /// When above 0 the sound has exactly this length, and whatever rings on past the end is heard at the beginning.
    float LoopSeconds = 0.0f;
    /// The share of reverberation, from 0 to 1, and how long it takes to die away.
    float Reverb = 0.0f;
    float ReverbSeconds = 1.0f;
    /// Each playing is up to this many semitones off, so that a salvo does not sound mechanical.
    float PitchSpread = 0.0f;
    std::vector<SoundLayer> Layers;

    void Fields(Base::JsonFields& fields);
};

} // namespace Engine
