/*
 * Reads JSON files that map names to recipes and makes one shared clip of each entry. `Load` stops
 * at the first fault and returns only the error, with the path put before the message from
 * `AddFile`; the half-filled bank is dropped.
 */
#include "engine/audio/SoundBank.h"

#include "base/Files.h"
#include "base/JsonFields.h"
#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace Engine {

void SoundLayer::Fields(Base::JsonFields& fields) {
    JSON_MEMBERS(fields, Wave, Gain, Start, Seconds, Pitch, Notes, Step, Slide, Detune, VibratoRate, VibratoDepth);
    JSON_MEMBERS(fields, Attack, Decay, Release, LowPass, Sweep, Resonance, HighPass, Drive, Pan);
}

void SoundRecipe::Fields(Base::JsonFields& fields) {
    JSON_MEMBERS(fields, Loudness, LoopSeconds, Reverb, ReverbSeconds, PitchSpread, Layers);
}

Base::Result<SoundBank> SoundBank::Load(const std::string& folder) {
    SoundBank bank;
    for (const std::string& file : Base::Files::List(folder, ".json")) {
        const std::string path = folder + "/" + file;
        if (const Base::Result<> added = bank.AddFile(path); !added) {
            return Base::Error{fmt::format("{}: {}", path, added.Message())};
        }
    }
    return bank;
}

Base::Result<> SoundBank::AddFile(const std::string& path) {
    const Base::Result<std::string> text = Base::Files::Read(path);
    if (!text) {
        return text.GetError();
    }
    const auto recipes = Base::FromJsonText<std::map<std::string, SoundRecipe>>(*text, Base::StrictJson);
    if (!recipes) {
        return recipes.GetError();
    }
    for (const auto& [name, recipe] : *recipes) {
        try {
            // `emplace` leaves an existing clip in place and reports false, so a name must be
            // unique across the whole folder.
            if (!_clips.emplace(name, std::make_shared<AudioClip>(name, recipe)).second) {
                return Base::Error{fmt::format("{}: another file has a sound of this name", name)};
            }
        } catch (const std::runtime_error& fault) {
            // Turns the exception into an error that names the entry, so callers of `Load` need
            // not catch it.
            return Base::Error{fmt::format("{}: {}", name, fault.what())};
        }
    }
    return {};
}

void SoundBank::PrepareEffects() const {
    for (const auto& [name, clip] : _clips) {
        // Clips with a loop length are left until something else prepares them, as `Mixer::Play`
        // does.
        if (clip->Recipe().LoopSeconds <= 0.0f) {
            clip->Prepare();
        }
    }
}

} // namespace Engine
