/*
 * Plays a second account against the running player, using the same transport as the game. The
 * account's requests and the player's own calls both go through Finish, which keeps the game
 * running until the answer is there, so the methods read as plain sequences. The constructor makes
 * the friendship that the challenges in either direction are sent under.
 */
#include "tools/drive/StagedFriend.h"

#include "base/Gzip.h"
#include "data/PersistentData.h"
#include "engine/scene/World.h"
#include "online/backend/PlayfabManager.h"
#include "protocol/FileRequests.h"
#include "protocol/FriendFunctions.h"
#include "protocol/Transport.h"
#include "ships/replay/BattleReplayRecorder.h"
#include "tools/drive/Arena.h"
#include "tools/drive/DrivenGame.h"
#include "tools/drive/StagedBattle.h"

namespace Quorvex::Drive {
namespace {

using namespace Protocol;

// Blocks the script but not the game: the frames that WaitUntil plays are what let the task
// complete.
template <class T>
T Finish(DrivenGame& game, Engine::Task<T> task) {
    game.WaitUntil([&] { return task.IsDone(); }, "a backend call");
    return task.Result();
}

// The line keeps a reference to the game, which must therefore outlive each friend made with it.
Server::Line LineThrough(DrivenGame& game) {
    return [&game](WireRequest request) {
        const Engine::Completion<WireReply> arrival;
        Engine::Service<Transport>().Send(std::move(request), arrival);
        return Finish(game, arrival.GetTask());
    };
}

const std::string& PlayerID() {
    return PlayfabManager::Instance->MyPlayFabID;
}

ChallengeRequestData TermsOf(const std::string& challengerID) {
    return {.ResearchBudget = 6000, .ShipsBudget = 15000, .ChallengePlayer = StagedFriend::Commander(challengerID)};
}

} // namespace

StagedFriend::StagedFriend(DrivenGame& game, const std::string& name)
    : _game(game), _account(Server::TestPlayer::Create(LineThrough(game), name)) {
    // The request has to come first, as the player can only accept one that is there.
    _account.Run(SendFriendRequestArguments{.friendPlayFabId = PlayerID()});
    Finish(game, PlayfabManager::Instance->AcceptFriendRequest(Id()));
}

std::shared_ptr<PlayerDataPublic> StagedFriend::Commander(const std::string& id) {
    const DataHolder& tables = PersistentData::Instance->DataHolder;
    // Level N belongs to row N - 1 of the table, so the number of rows is the highest level.
    auto player = std::make_shared<PlayerDataPublic>(
        PlayerDataPublic{.PlayfabID = id, .PlayerName = id, .Level = static_cast<int>(tables.LevelExperience.size())});
    StagedBattle::GiveFleet(*player, {Arena::Fit("Dart", {"Autocannon", "Fission Reactor", "Rocket Thruster"}),
                                      Arena::Fit("Kestrel", {"Pulse Laser", "Fusion Reactor V", "Warp Drive"})});
    for (const auto& ship : player->PlayerShips) {
        // Ship levels are used as an index here, hence the last row is the size less one.
        ship->ShipLevel = static_cast<int>(tables.ShipUpgradeStats.size()) - 1;
    }
    return player;
}

void StagedFriend::Challenge() const {
    _account.Run(
        SendChallengeRequestArguments{.friendPlayFabId = PlayerID(), .challengeData = Base::ToJsonText(TermsOf(Id()))});
}

void StagedFriend::AnswerChallenge() const {
    // The player's challenge goes out first, since the friend's response at the end refers to it.
    Finish(_game, PlayfabManager::Instance->SendChallengeRequest(Id(), TermsOf(PlayerID())));
    BattleReplayRecorder replay;
    replay.PlayerData = Commander(PlayerID());
    replay.EnemyData = Commander(Id());
    const std::vector names{ReplayFileName(Id())};
    // An upload takes three steps: ask for the address, send the compressed replay there, and
    // finalize under the same entity and names. The response follows last, so that the replay is
    // in place when the player learns of the answer.
    const auto upload = _account.Run(UploadDataFilesArguments{.playFabId = PlayerID(), .fileNames = names});
    _account.Send(Upload(upload.UploadDetails.at(0).UploadUrl, Base::Gzip::Compress(Base::ToJsonText(replay))));
    _account.Call(FinalizeFileUploadsRequest{.Entity = upload.Entity, .FileNames = names});
    _account.Run(SendChallengeResponseArguments{.friendPlayFabId = PlayerID()});
}

} // namespace Quorvex::Drive
