/*
 * Fuzzes the reader of replay files. The constructor fights a battle in the recording state to
 * obtain one sound replay, Draw damages a copy of it, Read unpacks the result, and Play shows the
 * accepted replay as another battle. Recording and showing share Fight and differ in the state and
 * the two sides they pass. Play needs a successful Read before it, because it uses the replay
 * which that left in _accepted.
 */
#include "base/Gzip.h"
#include "battle/modes/BattleChallengeSceneManager.h"
#include "battle/replay/ReplayFiles.h"
#include "core/loading/SceneNames.h"
#include "data/PersistentData.h"
#include "engine/scene/Scenes.h"
#include "ships/replay/BattleReplayRecorder.h"
#include "tools/drive/DrivenGame.h"
#include "tools/drive/StagedFriend.h"
#include "tools/drive/Veteran.h"
#include "tools/fuzz/Mutator.h"
#include "tools/fuzz/Target.h"

namespace Quorvex::Fuzz {
namespace {

/// The replay file that a friend sends. An input is the compressed file.
class ReplayTarget final : public Target {
public:
    ReplayTarget(Drive::DrivenGame& game, Mutator& mutator) : _game(game) {
        Drive::BecomeVeteran(game);
        const auto recorder = Drive::StagedFriend::Commander(RecorderID);
        const auto watcher = Drive::StagedFriend::Commander("watcher");
        Fight(BattleReplayState::Record, recorder, watcher);
        BattleReplayRecorder& record = BattleReplayRecorder::Current();
        // The sides change places: the recorder fought as the own side, but in the file the
        // watcher is the player and the recorder the enemy.
        record.PlayerData = watcher;
        record.EnemyData = recorder;
        _sound = Base::ToJsonText(record);
        mutator.Learn(recorder->PlayerShips.front()->UniqueID);
        mutator.Learn("Paladin");
    }

    std::string Draw(Mutator& mutator) override {
        constexpr int DamagedPacking = 10;
        // Nine in ten inputs are damaged before they are compressed, so the packing stays intact
        // and the damage gets through to the JSON inside.
        return mutator.OneIn(DamagedPacking) ? mutator.MutateBytes(Base::Gzip::Compress(_sound))
                                             : Base::Gzip::Compress(mutator.MutateJson(_sound));
    }

    bool Read(const std::string& input) override {
        // A refusal stores null, which also drops the replay accepted earlier, so _accepted never
        // belongs to an older input.
        _accepted = ReplayFiles::Unpack(input, RecorderID).ValueOr(nullptr);
        return _accepted != nullptr;
    }

    void Play() override {
        PersistentData::Instance->BattleReplayRecorder = _accepted;
        Fight(BattleReplayState::Replay, _accepted->PlayerData, _accepted->EnemyData);
    }

private:
    static constexpr const char* RecorderID = "recorder";
    static constexpr float BattleSeconds = 8.0f;

    // Puts the sides and the mode into the global data first and loads the scene last, since
    // loading passes nothing but the scene's name. The state is set on each call because the
    // recording and all replays use the same template.
    void Fight(BattleReplayState state, BattleSceneManager::Side own, BattleSceneManager::Side enemy) {
        PersistentData& data = *PersistentData::Instance;
        auto& mode = BattleSceneManager::TemplateOf<BattleChallengeSceneManager>();
        mode.BattleReplayState = state;
        data.BattlePlayerData = std::move(own);
        data.EnemyData = std::move(enemy);
        data.GameModeObject = mode;
        Engine::Scenes::Get().Load(SceneNames::Battle);
        _game.WaitForScene(SceneNames::Battle);
        _game.Tap("BattleButton");
        _game.Wait(BattleSeconds);
    }

    Drive::DrivenGame& _game;
    std::string _sound;
    std::shared_ptr<BattleReplayRecorder> _accepted;
};

} // namespace

std::unique_ptr<Target> MakeReplayTarget(Drive::DrivenGame& game, Mutator& mutator) {
    return std::make_unique<ReplayTarget>(game, mutator);
}

} // namespace Quorvex::Fuzz
