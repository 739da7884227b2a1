/*
 * Measures real sound made by the synthesiser and the mixer instead of looking at their inner
 * state. Samples are interleaved stereo; Listen pulls them from a mixer, and Peak and Loudness
 * reduce them to one number to compare. Since every Listen moves the mixer on in time, the order
 * of playing, stepping and listening matters. The sound bank is checked both with the game's own
 * recipes and with faulty ones.
 */
#include "base/Files.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synthesiser.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using Samples = std::vector<float>;

float Peak(std::span<const float> samples) {
    // The projection finds the sample furthest from zero but returns it with its sign, hence the
    // outer abs. The span must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// Of the loudest tenth of a second, in decibels below full scale.
float Loudness(std::span<const float> samples) {
    // Twice a tenth of the rate, as each moment has two samples.
    constexpr std::size_t window = 2 * SampleRate / 10;
    float most = 0.0f;
    // Windows overlap by three quarters, so a short loud stretch is not split between two. A
    // cut-off window at the end is still divided by the full length and so counts as quieter.
    for (std::size_t first = 0; first < samples.size(); first += window / 4) {
        float energy = 0.0f;
        for (const float sample : samples.subspan(first, std::min(window, samples.size() - first))) {
            energy += sample * sample;
        }
        most = std::max(most, energy);
    }
    // The small addend keeps silence from being the logarithm of zero: it comes out as -120.
    return 10.0f * std::log10(most / window + 1e-12f);
}

Samples Listen(Mixer& mixer, float seconds) {
    Samples samples(2 * static_cast<std::size_t>(seconds * SampleRate));
    // Mixes in blocks of at most 512 values, the last one shorter. With zero seconds nothing is
    // mixed and the mixer stays where it was.
    for (std::size_t first = 0; first < samples.size(); first += 512) {
        mixer.Mix(std::span(samples).subspan(first, std::min<std::size_t>(512, samples.size() - first)));
    }
    return samples;
}

std::shared_ptr<const AudioClip> Ready(SoundRecipe recipe) {
    auto clip = std::make_shared<const AudioClip>("Test", std::move(recipe));
    clip->WaitUntilReady();
    return clip;
}

std::shared_ptr<const AudioClip> Tone(float pitch, float loudness) {
    return Ready({.Loudness = loudness, .Layers = {{.Seconds = 1.0f, .Pitch = pitch, .Decay = 0.0f}}});
}

TEST(Synthesiser, PlaysTheNoteThatIsWritten) {
    const Sound sound = Synthesise({.Layers = {{.Seconds = 1.0f, .Notes = "C#5", .Decay = 0.0f}}});
    int cycles = 0;
    // Counts the upward zero crossings of the left channel, one for each cycle. The tone lasts a
    // second, so the count is the pitch in hertz: C#5 is about 554.
    for (std::size_t left = 2; left < sound.Samples.size(); left += 2) {
        cycles += sound.Samples[left - 2] < 0 && sound.Samples[left] >= 0 ? 1 : 0;
    }
    EXPECT_NEAR(cycles, 554, 2);
}

TEST(SoundBank, EveryRecipeOfTheGameIsAsLoudAsItSaysAndFreeOfClicks) {
    const auto bank = SoundBank::Load(Base::Files::ShareFolder() / "content/sounds");
    ASSERT_TRUE(bank) << bank.Message();
    // An empty bank would pass the loops below without checking anything.
    ASSERT_FALSE(bank->All().empty());
    for (const auto& [name, clip] : bank->All()) {
        clip->Prepare();
    }
    for (const auto& [name, clip] : bank->All()) {
        SCOPED_TRACE(name);
        clip->WaitUntilReady();
        Samples samples(clip->Samples()->Samples.begin(), clip->Samples()->Samples.end());
        // Brings the stored samples to the range of -1 to 1 that Peak and Loudness expect.
        std::ranges::for_each(samples, [](float& sample) { sample /= Sound::FullScale; });

        EXPECT_LT(Peak(samples), 0.9f);
        EXPECT_NEAR(Loudness(samples), clip->Recipe().Loudness, 1.5f);
        // A looping sound has to end where it begins, and any other near zero, or the jump would
        // click. The last sample belongs to the right channel, so it is compared with the first
        // right one, at index 1.
        const float next = clip->Recipe().LoopSeconds > 0.0f ? samples[1] : 0.0f;
        EXPECT_NEAR(samples.back(), next, 0.02f);
    }
}

TEST(SoundBank, AFaultNamesItsFileAndEntry) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Zap": {"Layers": [{"Wave": "Sawn"}]}})", "Sawn"},
        {R"({"Zap": {"Layers": [{"Notes": "C4 H4"}]}})", "H4"},
        {R"({"Zap": {"Layers": [{"Seconds": 0}]}})", "Seconds"},
        {R"({"Zap": {"Layers": [{"Pich": 3}]}})", "Pich"},
    };
    for (const auto& [text, fault] : cases) {
        // A new folder for each case, so that a load meets one faulty file only.
        const Base::Files::TemporaryFolder folder;
        ASSERT_TRUE(Base::Files::Write(folder.Path() + "/guns.json", text));
        using testing::HasSubstr;
        EXPECT_THAT(SoundBank::Load(folder.Path()).Message(),
                    testing::AllOf(HasSubstr("guns.json"), HasSubstr("Zap"), HasSubstr(fault)));
    }
}

TEST(Mixer, FortyGunsAreLittleLouderThanOne) {
    const auto gun = Ready({.Loudness = -20.0f, .PitchSpread = 1.0f, .Layers = {{.Wave = "Noise", .Seconds = 2.0f}}});
    // At 0 all forty start together. At 0.04 they spread over 1.6 seconds, less than the 2 each
    // lasts, so many still sound at once.
    for (const float secondsApart : {0.0f, 0.04f}) {
        Mixer mixer;
        for (int shot = 0; shot < 40; ++shot) {
            mixer.Play(gun, {}, false);
            Listen(mixer, secondsApart);
        }
        // Forty unrelated noises simply added would gain 10 * log10(40) = 16 decibels and reach
        // about -4.
        EXPECT_NEAR(Loudness(Listen(mixer, 1.0f)), -19.0f, 4.0f) << secondsApart;
    }
}

TEST(Mixer, NothingClips) {
    Mixer mixer;
    for (int voice = 0; voice < 20; ++voice) {
        mixer.Play(Tone(100.0f + 37.0f * static_cast<float>(voice), -4.0f), {}, false);
    }
    // Twenty such loud tones add up to far more than full scale. The lower bound makes sure that
    // the mixer does not avoid clipping by being needlessly quiet.
    EXPECT_THAT(Peak(Listen(mixer, 0.5f)), testing::AllOf(testing::Gt(0.8f), testing::Lt(1.0f)));
}

TEST(AudioSource, FadesWithDistancePausesAndEndsWithItsObject) {
    World world;
    Mixer& mixer = world.Provide<Mixer>(std::make_shared<Mixer>());
    const auto settledLoudness = [&] {
        world.Step(0.02f);
        // This stretch is thrown away, so that changes of volume have settled before the
        // measuring. Together the two outlast the one-second tone, which is why the source loops.
        Listen(mixer, 0.9f);
        return Loudness(Listen(mixer, 0.3f));
    };
    Object::Create("Ears").Add<AudioListener>();
    auto& source = Object::Create("Ship").Add<AudioSource>();
    source.Clip = Tone(220.0f, -20.0f);
    source.Loop = true;
    source.Spatial = true;
    source.Play();
    EXPECT_NEAR(settledLoudness(), -20.0f, 0.2f);

    source.GetTransform().SetPosition({0.0f, 0.0f, 13.5f});
    // Six decibels less is half the amplitude.
    EXPECT_NEAR(settledLoudness(), -26.0f, 0.2f);
    source.Pause();
    EXPECT_LT(settledLoudness(), -90.0f);
    source.Resume();
    // Destroying a copy must not silence the source it was copied from.
    source.GetObject().Copy().DestroyNow();
    EXPECT_NEAR(settledLoudness(), -26.0f, 0.2f);
    source.GetObject().DestroyNow();
    EXPECT_LT(settledLoudness(), -90.0f);
}

} // namespace
} // namespace Engine
