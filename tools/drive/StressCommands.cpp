/*
 * Adds commands that strain the game and that print measurements of it. A storm alternates between
 * random input on a flaky backend and a check, on a sound one, that the call queue drains and the
 * scene can be left. Its checks go through the same ExpectEmptyQueue that other tools can call.
 * The remaining commands stage a friend, or print heap use and the player's stored figures for a
 * script's caller to compare.
 */
#include "tools/drive/StressCommands.h"

#include "data/EncryptionManager.h"
#include "data/PersistentData.h"
#include "engine/scene/Scenes.h"
#include "online/backend/LocalSave.h"
#include "online/backend/PlayfabManager.h"
#include "online/backend/PlayfabManagerOffline.h"
#include "platform/DataFolder.h"
#include "platform/Settings.h"
#include "tools/drive/CommandTable.h"
#include "tools/drive/DrivenGame.h"
#include "tools/drive/Failure.h"
#include "tools/drive/FaultyBackend.h"
#include "tools/drive/Pupil.h"
#include "tools/drive/Script.h"
#include "tools/drive/Sight.h"
#include "tools/drive/StagedFriend.h"

#include <malloc.h>
#include <ostream>

/// Present in the sanitized build, whose allocator takes the place of the C library's.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes(); // NOLINT(bugprone-reserved-identifier)

namespace Quorvex::Drive {
namespace {

constexpr int QueueLimitSeconds = 60;

/// Random input on a backend that fails at random. After each gust the backend recovers, and the game must too.
class Storm {
public:
    // The generator starts from the game's seed, so a storm can be repeated. Failing calls are
    // meant to log errors here, and only exceptions still count against the game.
    explicit Storm(DrivenGame& game) : _game(game), _random(game.Seed()) { game.Errors().AllowAllButExceptions(); }

    // The inputs spent on finding a way out count too, so 250 inputs may take fewer than three
    // gusts, and the total may end above the number asked for.
    void Blow(int inputs) {
        while (_inputs < inputs) {
            Gust(std::min(inputs - _inputs, InputsPerGust));
            // The backend must be up before the two checks: with calls still failing, a full queue
            // or a closed scene would say nothing about the game.
            FaultyBackend::Get().Up();
            ExpectEmptyQueue(_game);
            ExpectWayOut();
        }
    }

    std::string Summary() const { return fmt::format("{} inputs in {}", _inputs, fmt::join(_scenes, " ")); }

private:
    static constexpr int InputsPerGust = 100;
    static constexpr int InputsToLeaveAScene = 3000;
    static constexpr int InputsPerHint = 10;
    // The chance for each input: at 0.005, a full gust of 100 inputs has an absence in it about
    // every other time.
    static constexpr float ShareAway = 0.005f;
    static constexpr float LongestAbsence = 2 * 86400.0f;

    static const std::string& SceneName() { return Engine::Scenes::Get().Active().Name(); }

    void Input() {
        // Noted before the input, which may itself change the scene. The set keeps each name once,
        // in alphabetical order for the summary.
        _scenes.insert(SceneName());
        ++_inputs;
        _game.Monkey(1);
    }

    void Gust(int inputs) {
        for (int input = 0; input < inputs; ++input) {
            // A restart brings a sound backend.
            if (!FaultyBackend::Get().IsFlaky()) {
                // Each flaky spell gets a fresh seed from the storm's own generator, so its
                // failures differ from the last but repeat with the run.
                FaultyBackend::Get().Flaky(_random.Bits());
            }
            if (_random.Value() < ShareAway) {
                _game.Away(_random.Value() * LongestAbsence);
            }
            Input();
        }
    }

    // Any change of scene counts as a way out. The limit is tested before the input, so exactly
    // 3000 inputs are tried before this fails.
    void ExpectWayOut() {
        const std::string scene = SceneName();
        for (int input = 0; SceneName() == scene; ++input) {
            if (input == InputsToLeaveAScene) {
                throw Failure("{} inputs found no way out of {}", input, scene);
            }
            // Chance would hardly find the one drag that a hint lets through.
            if (input % InputsPerHint == 0 && !Pupil::ReadHint().empty()) {
                Pupil::TryFollowHint(_game);
            }
            Input();
        }
    }

    DrivenGame& _game;
    Base::Random _random;
    int _inputs = 0;
    std::set<std::string> _scenes;
};

void RunStorm(const Call& call) {
    Storm storm(call.Game);
    storm.Blow(call.Integer(0));
    call.Script.Output() << storm.Summary() << std::endl;
}

void AddFriend(const Call& call) {
    const StagedFriend other(call.Game, call.Text(0));
    if (!call.Has(1)) {
        return;
    }
    if (call.Text(1) == "challenges") {
        other.Challenge();
    } else if (call.Text(1) == "answers") {
        other.AnswerChallenge();
    } else {
        throw Failure("a friend either challenges or answers");
    }
}

// The weak symbol is null unless the sanitizer is linked in, so its address tells which allocator
// to ask. In the C library's figures, large blocks that are mapped on their own are missing from
// `uordblks` and have to be added from `hblkhd`.
std::size_t HeapBytesInUse() {
    if (__sanitizer_get_current_allocated_bytes != nullptr) {
        return __sanitizer_get_current_allocated_bytes();
    }
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// The level as an offline player's public file holds it, since the game makes the level that it loads follow the
/// experience; the loaded one for an online player.
int StoredLevel(const AllPlayerData& records) {
    if (PlayfabManagerOffline::IsServing()) {
        const auto& folder = Engine::Service<Platform::DataFolder>();
        const auto file = folder.Read(LocalSave::PublicFile);
        const auto json = file ? EncryptionManager::Decrypt(*file, Engine::Service<Platform::Settings>().SavePassPhrase)
                               : Base::Result<std::string>(file.GetError());
        // A failure to read, decrypt or parse is passed along to this test, and the loaded level
        // below then stands in.
        if (const auto profile = json ? Base::FromJsonText<PlayerDataPublic>(*json) : json.GetError()) {
            return profile->Level;
        }
    }
    return records.PlayerDataPublic->Level;
}

} // namespace

void ExpectEmptyQueue(DrivenGame& game) {
    // A reference to the static pointer and not a copy of it, so the test follows a client that is
    // replaced or not yet made. Without a client the queue counts as empty.
    const auto& client = PlayfabManager::Instance;
    const auto isEmpty = [&] { return !client || client->AsyncMethodsAwait.empty(); };
    // Waiting in steps of a second gives the loop a chance to cancel a sign-in that appears in the
    // meantime.
    for (int seconds = 0; !game.TryWaitUntil(isEmpty, 1.0f); ++seconds) {
        if (seconds == QueueLimitSeconds) {
            throw Failure("the call queue is jammed: {}", fmt::join(client->AsyncMethodsAwait, ", "));
        }
        // Whether or not a name has been typed yet.
        if (Sight::Reach("SandboxSignIn/Cancel")) {
            game.Tap("SandboxSignIn/Cancel");
        }
    }
}

void AddStressCommands(CommandTable& table) {
    table.Add("storm INPUTS", "the monkey on a failing backend; fails on a jammed queue or a scene with no way out",
              RunStorm);
    table.Add("friend NAME [challenges|answers]", "adds a friend, who may send a challenge or the replay of one",
              AddFriend);
    // Whole kilobytes, rounded down.
    table.Add("print-memory", "prints the kilobytes of the heap that are in use",
              [](const Call& call) { call.Script.Output() << HeapBytesInUse() / 1024 << std::endl; });
    table.Add("print-crystals",
              "prints the player's crystals, the level, and the level that the experience makes, which are in "
              "different files",
              [](const Call& call) {
                  const PersistentData& data = *PersistentData::Instance;
                  const AllPlayerData& records = *data.AllPlayerData;
                  const int experience = records.PlayerData.Experience;
                  // Counts the rows whose experience has been reached, which is the level because
                  // level N has row N - 1: with rows at 0, 100 and 300, an experience of 150 makes
                  // level 2.
                  const auto reached = std::ranges::count_if(
                      data.DataHolder.LevelExperience, [&](const auto& row) { return row.Experience <= experience; });
                  call.Script.Output() << records.PlayerData.Crystals << ' ' << StoredLevel(records) << ' ' << reached
                                       << std::endl;
              });
}

} // namespace Quorvex::Drive
