/*
 * Puts a player in the running game beside other accounts that speak to the same backend, so that
 * friend requests, challenges and replay files can be tried from both ends. The others' requests
 * go out through the game's own transport, and Finish waits for the replies while the game goes
 * on. Answering a challenge has a fixed order: the player's request, the upload of the file, its
 * finalizing, and last the response.
 */
#pragma once

#include "battle/replay/ReplayFiles.h"
#include "data/GameDataManager.h"
#include "engine/scene/World.h"
#include "protocol/FileRequests.h"
#include "protocol/FriendFunctions.h"
#include "ships/replay/BattleReplayRecorder.h"
#include "tests/server/TestPlayer.h"
#include "tests/support/OnlineTest.h"
#include "tools/drive/Arena.h"
#include "tools/drive/StagedBattle.h"
#include "tools/drive/Veteran.h"

namespace Quorvex {

/// A player in the real game, and others who speak to the same backend without one.
class FriendsTest : public OnlineTest {
protected:
    using Other = Server::TestPlayer;

    // Calls Start and not StartOnline, so the game is not held on an empty scene.
    void SetUp() override { Drive::BecomeVeteran(Start()); }

    static std::string OwnID() { return Client().MyPlayFabID; }

    Other Stranger(const std::string& name) {
        // The function captures the fixture, so it may be called only while the test is alive.
        const auto line = [this](Protocol::WireRequest request) {
            const Engine::Completion<Protocol::WireReply> arrival;
            Engine::Service<Protocol::Transport>().Send(std::move(request), arrival);
            return Finish(arrival.GetTask());
        };
        return Other::Create(line, name);
    }

    // The other asks first, since the player can accept only a request that the backend already
    // holds.
    Other Friend(const std::string& name) {
        Other other = Stranger(name);
        other.Run(Protocol::SendFriendRequestArguments{.friendPlayFabId = OwnID()});
        Finish(Client().AcceptFriendRequest(other.Id));
        return other;
    }

    void OpenFriends() { Play("load-scene ChallengeScene\n wait-for Refresh\n wait 0.5"); }

    /// A challenge player with these ships, each at the highest level.
    static std::shared_ptr<PlayerDataPublic> Commander(const std::string& id,
                                                       const Drive::StagedBattle::Builds& builds) {
        // A player's level counts from one and a ship's from zero: with 10 entries in each table
        // the player gets level 10 and each ship level 9, the index of the last entry. GiveFleet
        // must come before the loop, which raises only the ships already in the list.
        auto player = std::make_shared<PlayerDataPublic>(PlayerDataPublic{
            .PlayfabID = id, .PlayerName = id, .Level = static_cast<int>(Data().DataHolder.LevelExperience.size())});
        Drive::StagedBattle::GiveFleet(*player, builds);
        for (const auto& ship : player->PlayerShips) {
            ship->ShipLevel = static_cast<int>(Data().DataHolder.ShipUpgradeStats.size()) - 1;
        }
        return player;
    }

    static std::shared_ptr<PlayerDataPublic> Commander(const std::string& id) {
        return Commander(id, {Drive::Arena::Fit("Dart", {"Autocannon", "Fission Reactor", "Rocket Thruster"})});
    }

    static ChallengeRequestData Terms(std::shared_ptr<PlayerDataPublic> challenger) {
        return {.ResearchBudget = 6000, .ShipsBudget = 15000, .ChallengePlayer = std::move(challenger)};
    }

    /// `challenger` challenges the player.
    static void Challenge(const Other& challenger, const ChallengeRequestData& terms) {
        // The id in the arguments names the receiving side, here the player; the sender is whoever
        // runs the request.
        challenger.Run(Protocol::SendChallengeRequestArguments{.friendPlayFabId = OwnID(),
                                                               .challengeData = Base::ToJsonText(terms)});
    }

    /// The player challenges `other`, who answers with this file.
    void ReceiveReplay(const Other& other, const std::string& bytes) {
        // The file is named after `other` but belongs to the player's files, hence the two
        // different ids. The response goes last, so that the file is in place when the challenge
        // counts as answered.
        Finish(Client().SendChallengeRequest(other.Id, Terms(Commander(OwnID()))));
        const std::vector names{Protocol::ReplayFileName(other.Id)};
        Put(other, other.Run(Protocol::UploadDataFilesArguments{.playFabId = OwnID(), .fileNames = names}), bytes);
        other.Run(Protocol::SendChallengeResponseArguments{.friendPlayFabId = OwnID()});
    }

    // Sends the bytes to the address that the backend gave out, then finalizes under the same
    // entity and file name. A failed upload ends this function before the finalizing, but not its
    // caller, because ASSERT_TRUE returns only from the function it stands in.
    static void Put(const Other& other, const Protocol::InitiateFileUploadsResult& upload, const std::string& bytes) {
        const Protocol::UploadDetail& file = upload.UploadDetails.at(0);
        ASSERT_TRUE(other.Send(Protocol::Upload(file.UploadUrl, bytes)).Succeeded());
        other.Call(Protocol::FinalizeFileUploadsRequest{.Entity = upload.Entity, .FileNames = {file.FileName}});
    }

    std::map<std::string, FileMetadata> StoredFiles() {
        BackendCall call(Client());
        return Finish(call.Execute(Protocol::GetPlayerFilesArguments{.playFabId = OwnID()})).value().Metadata;
    }
};

} // namespace Quorvex
