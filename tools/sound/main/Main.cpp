/*
 * Measures synthesised sounds one by one, or mixed together in staged scenes, and prints one table
 * row for each. Control starts in main, which parses the options, loads the bank, makes the output
 * folders and then runs one of two tasks. The clips task synthesises each recipe anew and judges
 * its figures with Faults; the mix task builds lists of timed plays, renders them through a mixer
 * in Listen and judges the output in PrintMix. Both pass their samples to Keep for the optional
 * files. Failures are thrown as exceptions and reported in main, while faults in the sound change
 * the exit status only under --check.
 */
#include "app/main/CommandLine.h"
#include "base/Files.h"
#include "base/Random.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synthesiser.h"
#include "tools/sound/Measure.h"

using namespace Quorvex;
using namespace Quorvex::Listening;

namespace {

// The initial values are what an omitted option leaves behind. An empty Wave or Plot means that no
// such file is wanted, and an empty Only matches every name.
struct Arguments {
    std::string Task = "clips";
    std::string Folder;
    std::string Only;
    std::string Wave;
    std::string Plot;
    bool Check = false;
};

// The options are bound to the fields by reference, so `arguments` must outlive the parsing of
// `program`.
void DeclareOptions(CLI::App& program, Arguments& arguments) {
    // The task is positional and may be left out. Since the check admits only these two words,
    // main can take anything but "clips" to mean "mix".
    program.add_option("TASK", arguments.Task, "clips: measure every sound; mix: measure the mixer under load")
        ->check(CLI::IsMember({"clips", "mix"}));
    program.add_option("--sounds", arguments.Folder, "The folder of recipes (default: the game's)");
    program.add_option("--only", arguments.Only, "Only the sounds whose names contain this");
    program.add_option("--wav", arguments.Wave, "A folder to write each sound or mix to, as a .wav");
    program.add_option("--plot", arguments.Plot, "A folder to draw each sound's waveform and spectrum into, as a .png");
    program.add_flag("--check", arguments.Check, "Fail where a sound clips or clicks, or the mix passes full scale");
}

// Expects the folders to exist already, as main makes them before either task starts. A file that
// cannot be written throws, which ends the whole run rather than skipping one sound.
void Keep(const Arguments& arguments, const std::string& name, std::span<const float> samples) {
    if (!arguments.Wave.empty() && !WriteWave(std::filesystem::path(arguments.Wave) / (name + ".wav"), samples)) {
        throw std::runtime_error(fmt::format("cannot write {}.wav", name));
    }
    if (!arguments.Plot.empty() && !Plot(std::filesystem::path(arguments.Plot) / (name + ".png"), samples)) {
        throw std::runtime_error(fmt::format("cannot write {}.png", name));
    }
}

/// A click at either end, a clipped sample or a large offset is heard whatever the sound is meant to be.
std::vector<std::string> Faults(const Figures& figures, bool loops) {
    std::vector<std::string> faults;
    if (figures.Clipped > 0) {
        faults.push_back("clips");
    }
    // The seam of a loop is masked by steps of the same size inside it, so it is held against the
    // largest of those. With an EndStep of -20 and a LargestStep of -12 a loop passes, while a
    // sound that plays once fails at -20 because that is above -30. The start is held to -30 in
    // both cases, since a loop too begins from silence.
    const float endLimit = loops ? figures.LargestStep : -30.0f;
    if (figures.StartStep > -30.0f || figures.EndStep > endLimit) {
        faults.push_back("clicks");
    }
    // One per cent of full scale, which the table shows as 1.00 under "dc%".
    if (figures.Offset > 0.01f) {
        faults.push_back("offset");
    }
    return faults;
}

int MeasureClips(const Arguments& arguments, const Engine::SoundBank& bank) {
    // The widths here and in the row below must agree column by column, and the bands take five
    // characters each in both.
    fmt::print("{:<18}{:>6}{:>7}{:>7}{:>7}{:>7}{:>7}{:>5}{:>7}{:>7}{:>7}{:>7}{:>6}{:>6}{:>7}", "sound", "s", "peak",
               "rms", "loud", "loudA", "loudK", "clip", "dc%", "start", "end", "step", "onset", "gap", "centre");
    for (const char* band : Bands::Names) {
        fmt::print("{:>5}", band);
    }
    fmt::print("\n");
    int faulty = 0;
    for (const auto& [name, clip] : bank.All()) {
        if (name.find(arguments.Only) == std::string::npos) {
            continue;
        }
        const bool loops = clip->Recipe().LoopSeconds > 0.0f;
        // Works from the recipe and not from the bank's own samples, so there is no need to wait
        // for the clip to be ready.
        const Samples samples = FromSound(Engine::Synthesise(clip->Recipe()));
        const Figures figures = Measure(samples, loops);
        fmt::print("{:<18}{:>6.2f}{:>7.1f}{:>7.1f}{:>7.1f}{:>7.1f}{:>7.1f}{:>5}{:>7.2f}{:>7.0f}{:>7.0f}{:>7.0f}{:>6.3f}"
                   "{:>6.3f}"
                   "{:>7.0f}",
                   name, figures.Seconds, figures.Peak, figures.Rms, figures.Loudest,
                   figures.Loudest + figures.Spectrum.Weighting, figures.Loudest + figures.Spectrum.KWeighting,
                   figures.Clipped, 100.0f * figures.Offset, figures.StartStep, figures.EndStep, figures.LargestStep,
                   figures.Onset, figures.LongestGap, figures.Spectrum.Centre);
        for (const float share : figures.Spectrum.Shares) {
            fmt::print("{:>5.0f}", 100.0f * share);
        }
        const std::vector<std::string> faults = Faults(figures, loops);
        fmt::print("  {}\n", fmt::join(faults, " "));
        // Counts sounds, not faults: one that both clips and clicks adds 1.
        faulty += faults.empty() ? 0 : 1;
        Keep(arguments, name, samples);
    }
    fmt::print(
        "Levels in dB of full scale, loudA and loudK as the ear weighs it; start and end are the steps at either end "
        "(in a\n"
        "loop, at the seam) and step the largest inside, in dB below the peak; onset and gap in seconds; the bands\n"
        "are shares of the power in per cent, split at 80, 300, 1k, 4k and 10k Hz.\n");
    return arguments.Check && faulty > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

// With only a clip given, it plays once, from the start of the scene, at full volume and in the
// centre.
struct Play {
    float At = 0.0f;
    std::shared_ptr<const Engine::AudioClip> Clip;
    float Volume = 1.0f;
    float Pan = 0.0f;
    bool Loop = false;
};

// The voice counts are taken once for each buffer, so they say nothing of what happens within one.
struct MixFigures {
    Samples Output;
    std::size_t MostVoices = 0;
    float MeanVoices = 0.0f;
};

/// Plays the clips at their times and listens for `seconds`, a buffer of the sound card's size at a time.
MixFigures Listen(std::vector<Play> plays, float seconds) {
    constexpr std::size_t framesPerBuffer = 1024;
    // The loop below looks only at the next play in line, so an unsorted early one would be held
    // back by a later one before it. `plays` is a copy, which leaves the caller's scene in its own
    // order.
    std::ranges::sort(plays, {}, &Play::At);
    Engine::Mixer mixer;
    MixFigures figures;
    figures.Output.resize(2 * static_cast<std::size_t>(seconds * Engine::SampleRate));
    std::vector<Engine::Mixer::VoiceId> voices;
    auto next = plays.begin();
    std::size_t buffers = 0;
    for (std::size_t first = 0; first < figures.Output.size(); first += 2 * framesPerBuffer) {
        // Two samples make a frame, so the third buffer, at sample 4096, starts at frame 2048.
        // Plays start only at the head of a buffer, up to 1024 frames after their time.
        const float now = static_cast<float>(first / 2) / static_cast<float>(Engine::SampleRate);
        for (; next != plays.end() && next->At <= now; ++next) {
            voices.push_back(mixer.Play(next->Clip, {.Volume = next->Volume, .Pan = next->Pan}, next->Loop));
        }
        mixer.Mix(
            std::span(figures.Output).subspan(first, std::min(2 * framesPerBuffer, figures.Output.size() - first)));
        // Done after mixing, so a voice that ended during this buffer is no longer counted in it.
        std::erase_if(voices, [&](Engine::Mixer::VoiceId id) { return !mixer.IsPlaying(id); });
        figures.MostVoices = std::max(figures.MostVoices, voices.size());
        figures.MeanVoices += static_cast<float>(voices.size());
        ++buffers;
    }
    // The lower bound of 1 avoids dividing by zero when `seconds` is too short for a single frame.
    figures.MeanVoices /= static_cast<float>(std::max<std::size_t>(buffers, 1));
    return figures;
}

void PrintMix(const Arguments& arguments, const std::string& name, const MixFigures& mix, int& faulty) {
    const Figures figures = Measure(mix.Output, false);
    float over = 0.0f;
    for (const float sample : mix.Output) {
        over = std::max(over, std::abs(sample));
    }
    // Judged on the raw samples: one that reaches exactly 1 already counts as a fault.
    const bool fault = over >= 1.0f;
    fmt::print("{:<26}{:>7.1f}{:>7.1f}{:>7.1f}{:>7}{:>7.1f}{:>7.0f}  {}\n", name, figures.Peak, figures.Rms,
               figures.Loudest, mix.MostVoices, mix.MeanVoices, figures.Spectrum.Centre,
               fault ? "over full scale" : "");
    faulty += fault ? 1 : 0;
    Keep(arguments, name, mix.Output);
}

int MeasureMix(const Arguments& arguments, const Engine::SoundBank& bank) {
    // Throws on an unknown name. As all scenes are built before --only is applied, a missing sound
    // stops the run even if its scene would be skipped.
    const auto clip = [&](std::string_view name) {
        const auto found = bank.All().find(name);
        if (found == bank.All().end()) {
            throw std::runtime_error(fmt::format("there is no sound \"{}\"", name));
        }
        found->second->WaitUntilReady();
        return found->second;
    };
    for (const auto& [name, each] : bank.All()) {
        each->Prepare();
    }
    const std::vector<std::string> weapons{"Cannon",           "Minigun",        "Railgun", "Laser",
                                           "Missile",          "Torpedo",        "Flak",    "Interceptor",
                                           "PointDefenceBeam", "PointDefenceGun"};
    // The order matters: the battle below picks its explosions by the indices 3 and 4.
    const std::vector<std::string> impacts{"HitHull", "HitShield", "ShieldDown", "ExplosionSmall", "ExplosionShip"};
    // Effects in space are heard at most at this share, and less the farther they are.
    constexpr float worldVolume = 0.3f;
    constexpr float musicVolume = 0.6f;

    fmt::print("{:<26}{:>7}{:>7}{:>7}{:>7}{:>7}{:>7}\n", "mix", "peak", "rms", "loud", "voices", "mean", "centre");
    int faulty = 0;
    std::vector<std::pair<std::string, std::vector<Play>>> scenes;
    for (const std::string& name : {"Click", "Coin", "Reward", "LevelUp", "Victory", "Defeat", "Upgrade"}) {
        scenes.push_back({"ui " + name, {{.Clip = clip(name)}}});
    }
    for (const std::string& name : {"MusicDrift", "MusicHarbour", "MusicFarLight"}) {
        scenes.push_back({"music " + name, {{.Clip = clip(name), .Volume = musicVolume, .Loop = true}}});
    }
    for (const std::string& name : weapons) {
        scenes.push_back({"near " + name, {{.Clip = clip(name), .Volume = worldVolume}}});
    }
    // Both battles draw from this one generator in turn, so adding, removing or reordering a draw
    // changes everything after it, including the larger battle.
    Base::Random random(7);
    for (const int ships : {10, 40}) {
        std::vector<Play> battle;
        // Each ship fires one of the guns about once a second, and is hit about as often.
        for (int ship = 0; ship < ships; ++ship) {
            const std::string& weapon = random.Pick(weapons);
            const float pan = random.Range(-0.7f, 0.7f);
            const float distance = random.Range(0.0f, 1.0f);
            // The steps average 1.2 seconds, which gives a ship around seven shots in the 8
            // seconds.
            for (float at = random.Range(0.0f, 1.0f); at < 8.0f; at += random.Range(0.8f, 1.6f)) {
                battle.push_back(
                    {.At = at, .Clip = clip(weapon), .Volume = worldVolume * (1.0f - distance), .Pan = pan});
                battle.push_back({.At = at + random.Range(0.2f, 1.0f),
                                  .Clip = clip(impacts[random.Range(0, 3)]),
                                  .Volume = worldVolume * random.Range(0.2f, 1.0f),
                                  .Pan = random.Range(-0.7f, 0.7f)});
            }
            // Every fourth ship explodes, the two kinds in turn: ship 0 gives index 3, ship 4
            // gives 3 + 4 / 4 = 4, and ship 8 gives 3 again.
            if (ship % 4 == 0) {
                battle.push_back({.At = random.Range(2.0f, 8.0f),
                                  .Clip = clip(impacts[3 + ship % 8 / 4]),
                                  .Volume = worldVolume,
                                  .Pan = pan});
            }
            battle.push_back(
                {.Clip = clip("EngineHum"), .Volume = 0.06f * (1.0f - distance), .Pan = pan, .Loop = true});
        }
        // Stored as a copy, so that the same battle can be stored again with music and the two
        // rows differ by the music alone.
        scenes.push_back({fmt::format("battle of {} ships", ships), battle});
        battle.push_back({.Clip = clip("MusicHarbour"), .Volume = musicVolume, .Loop = true});
        scenes.push_back({fmt::format("battle of {} + music", ships), std::move(battle)});
    }
    // The worst case: every weapon at once, near and at full volume, again and again.
    std::vector<Play> storm;
    // Ten volleys of 10 weapons and 5 impacts make 150 plays, the last at 2.8 seconds.
    for (int volley = 0; volley < 10; ++volley) {
        for (const std::string& name : weapons) {
            storm.push_back({.At = 0.3f * static_cast<float>(volley), .Clip = clip(name)});
        }
        for (const std::string& name : impacts) {
            storm.push_back({.At = 0.3f * static_cast<float>(volley) + 0.1f, .Clip = clip(name)});
        }
    }
    scenes.push_back({"every sound at once", std::move(storm)});

    for (const auto& [name, plays] : scenes) {
        // Matches the scene's full name: "battle" picks four scenes, and "music" picks the three
        // tracks and the two battles with music.
        if (name.find(arguments.Only) == std::string::npos) {
            continue;
        }
        // Needs at least one play in the scene, as the maximum of an empty range is undefined.
        const float end = std::ranges::max(plays, {}, &Play::At).At;
        // True for any loop, not only music: the engine hum gives a battle without music at least
        // 10 seconds too. Without a loop, listening stops 2.5 seconds after the last start, so a
        // single click gets 2.5 seconds and the storm 5.3.
        const bool music = std::ranges::any_of(plays, &Play::Loop);
        PrintMix(arguments, name, Listen(plays, music ? std::max(end + 2.0f, 10.0f) : end + 2.5f), faulty);
    }
    fmt::print("Levels in dB of full scale; voices is the most that play at once, mean their mean.\n");
    return arguments.Check && faulty > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App program("Measures the game's sounds and its mix, without listening to them.", "quorvex-sound");
    DeclareOptions(program, arguments);
    if (const std::optional<int> status = CommandLine::Parse(program, argc, argv)) {
        return *status;
    }
    try {
        const std::string folder =
            arguments.Folder.empty() ? (Base::Files::ShareFolder() / "content/sounds").string() : arguments.Folder;
        const Base::Result<Engine::SoundBank> bank = Engine::SoundBank::Load(folder);
        if (!bank) {
            throw std::runtime_error(bank.Message());
        }
        // Done before any measuring, so that an unusable folder is reported at once and not after
        // the first sound.
        for (const std::string& folder : {arguments.Wave, arguments.Plot}) {
            if (!folder.empty()) {
                if (const Base::Result<> made = Base::Files::EnsureWritableFolder(folder); !made) {
                    throw std::runtime_error(made.Message());
                }
            }
        }
        return arguments.Task == "clips" ? MeasureClips(arguments, *bank) : MeasureMix(arguments, *bank);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorvex-sound: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
