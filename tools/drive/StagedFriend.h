#pragma once

#include "data/records/ChallengeData.h"
#include "tests/server/TestPlayer.h"

namespace Quorvex::Drive {

class DrivenGame;

/// A friend who has no game of their own, on the backend of the running player.
class StagedFriend {
public:
    /// Makes the account and the friendship.
    StagedFriend(DrivenGame& game, const std::string& name);

    const std::string& Id() const { return _account.Id; }
    /// Challenges the player, with a small fleet.
    void Challenge() const;
    /// Is challenged by the player, and answers with a replay in which nobody moves.
    void AnswerChallenge() const;

    /// A challenger with that small fleet.
    static std::shared_ptr<PlayerDataPublic> Commander(const std::string& id);

private:
    DrivenGame& _game;
    Server::TestPlayer _account;
};

} // namespace Quorvex::Drive
