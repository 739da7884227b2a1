/*
 * These tests play arena battles through the backend's functions and follow the scores into the
 * leaderboards. A battle runs in a fixed order: opening it pays and grants a pass against one
 * opponent, then the opponent's score change is reported, then the player's own. The arena score
 * starts anew each season while the matchmaking score carries on, so many checks look at both. The
 * later tests fill the boards with house opponents or move the clock across season ends.
 */
#include "tests/server/BackendTest.h"

#include "protocol/ArenaFunctions.h"
#include "protocol/FriendFunctions.h"
#include "protocol/PlayerFunctions.h"
#include "protocol/SocialRequests.h"

namespace Quorvex::Server {
namespace {

using namespace Protocol;
using namespace testing;

class Arena : public BackendTest {
protected:
    // The request names neither a player nor a count, and the first entry of the answer is taken
    // as the caller's own. An empty answer makes at() throw, which fails the test.
    static int ScoreOf(const TestPlayer& player, const char* name = Statistic::ArenaScore) {
        return player.Call(GetLeaderboardAroundPlayerRequest{name}).Leaderboard.at(0).StatValue;
    }

    // Plays a whole won battle: the opponent loses 1 and the winner gains 8. The opening must come
    // first, as it gives the pass that both reports use, and it costs the winner one battle
    // energy.
    static void Win(const TestPlayer& winner, const std::string& opponentId) {
        winner.Run(InitializeArenaBattleArguments{opponentId});
        winner.Run(GrantArenaScoreArguments{opponentId, -1});
        winner.Run(GrantArenaScoreArguments{winner.Id, 8});
    }
};

TEST_F(Arena, APassAllowsOneResultAgainstOneOpponent) {
    const TestPlayer ada = Join("Ada");
    const TestPlayer bob = Join("Bob");
    const TestPlayer eve = Join("Eve");
    // Without an opened battle there is neither a result to report nor an opponent to skip.
    EXPECT_TRUE(ada.IsRefused(GrantArenaScoreArguments{ada.Id, 8}));
    EXPECT_TRUE(ada.IsRefused(SkipArenaOpponentArguments{bob.Id}));

    ada.Run(InitializeArenaBattleArguments{eve.Id});
    // Skipping moves the pass from Eve to Bob for a price. That is why a result against Eve heads
    // the forged ones below.
    EXPECT_EQ(ada.Run(SkipArenaOpponentArguments{bob.Id}).crystals,
              TestPlayer::StartingCrystals - Tables.SkipFleetOpponentPrice);
    // Each is refused for the opponent or for the size of the change, or because Ada's own result
    // comes before Bob's. None uses up the pass, since the proper report after the loop still
    // succeeds.
    for (const GrantArenaScoreArguments& forged : {GrantArenaScoreArguments{eve.Id, -1},
                                                   {"nobody", -1},
                                                   {bob.Id, -100},
                                                   {bob.Id, 8},
                                                   {ada.Id, 3},
                                                   {ada.Id, 0}}) {
        EXPECT_TRUE(ada.IsRefused(forged)) << forged.value;
    }
    EXPECT_EQ(ada.Run(GrantArenaScoreArguments{bob.Id, 3}).arenaScore, 3);
    EXPECT_TRUE(ada.IsRefused(GrantArenaScoreArguments{bob.Id, 3}));
    // The two halves have to agree: Bob has gained 3, so Ada lost and cannot claim 8. The matching
    // -3 is taken, and her score stops at 0 instead of going below.
    EXPECT_TRUE(ada.IsRefused(GrantArenaScoreArguments{ada.Id, 8}));
    EXPECT_EQ(ada.Run(GrantArenaScoreArguments{ada.Id, -3}).arenaScore, 0);

    Win(ada, bob.Id);
    EXPECT_TRUE(ada.IsRefused(GrantArenaScoreArguments{ada.Id, 8}));
    EXPECT_EQ(ScoreOf(ada), 8);
    // Bob gained 3 in the first battle and lost 1 in the second: 0 + 3 - 1 = 2.
    EXPECT_EQ(ScoreOf(bob, Statistic::ArenaScoreMatchmaking), 2);

    ada.Run(InitializeArenaBattleArguments{eve.Id});
    // The opponent's account vanishes in the middle of the battle. Her result is still accepted,
    // so Ada is not robbed of her own: 8 + 8 = 16.
    eve.Run(DeleteThisPlayerArguments{});
    ada.Run(GrantArenaScoreArguments{eve.Id, -1});
    EXPECT_EQ(ada.Run(GrantArenaScoreArguments{ada.Id, 8}).arenaScore, 16);
}

TEST_F(Arena, OpeningABattleIsPaidForAndNamesTheRealOpponent) {
    const TestPlayer ada = Join("Ada");
    const TestPlayer eve = Join("Eve");
    // Eve stores a record with Ada's identity and an absurd level. What an opponent is shown must
    // carry the account's real identity and a level no higher than the table has entries.
    PlayerDataPublic forged = eve.Public();
    forged.PlayfabID = ada.Id;
    forged.Level = std::numeric_limits<int>::max();
    eve.Save(UserDataKey::PlayerDataPublic, forged);
    // With a single point left, the successful opening below proves that the refusals before it
    // took no energy.
    ada.Edit([](PlayerData& player) { player.BattleEnergy = 1; });

    EXPECT_TRUE(ada.IsRefused(InitializeArenaBattleArguments{ada.Id}));
    EXPECT_TRUE(ada.IsRefused(InitializeArenaBattleCrystalsArguments{"nobody", Tables.ArenaBattleCrystalPrice}));
    const InitializeArenaBattleResult opened = ada.Run(InitializeArenaBattleArguments{eve.Id});
    EXPECT_EQ(opened.battleEnergy, 0);
    EXPECT_THAT(*Base::FromJsonText<PlayerDataPublic>(opened.data),
                FieldsAre(eve.Id, "Eve", _, _, std::ssize(Tables.LevelExperience), SizeIs(2), SizeIs(1)));

    EXPECT_TRUE(ada.IsRefused(InitializeArenaBattleArguments{eve.Id}));
    EXPECT_TRUE(ada.IsRefused(InitializeArenaBattleCrystalsArguments{eve.Id, 0}));
    // The balance falls by exactly one price, so the two refused crystal openings cost nothing.
    EXPECT_EQ(ada.Run(InitializeArenaBattleCrystalsArguments{eve.Id, Tables.ArenaBattleCrystalPrice}).crystals,
              TestPlayer::StartingCrystals - Tables.ArenaBattleCrystalPrice);

    ada.Run(ResetBattleEnergyArguments{});
    EXPECT_EQ(ada.Private().BattleEnergy, Tables.BattleEnergy);
    // The clock has not moved since the first reset, and a second is refused.
    EXPECT_TRUE(ada.IsRefused(ResetBattleEnergyArguments{}));
}

TEST_F(Arena, HouseOpponentsFillEveryBandAroundAPlayer) {
    Options.HouseOpponents = true;
    const TestPlayer ada = Join("Ada");
    Stop(); // A second start adds none.
    const auto all = ada.Call(GetLeaderboardRequest{Statistic::ArenaScore}).Leaderboard;
    ASSERT_THAT(all, SizeIs(Gt(30)));
    EXPECT_TRUE(std::ranges::is_sorted(all, std::greater(), &LeaderboardEntry::StatValue));

    // The last index from which five entries still fit: with 31 entries it is 26.
    const int lastBand = static_cast<int>(all.size()) - 5;
    for (const LeaderboardEntry& middle : all) {
        const auto band =
            ada.Call(GetLeaderboardAroundPlayerRequest{Statistic::ArenaScore, middle.PlayFabId, 5}).Leaderboard;
        // The band begins two places above the player in the middle and is pushed inwards at the
        // ends. With 31 entries, position 0 gives 0 to 4, and position 30 would start at 28 but is
        // held at 26, giving 26 to 30.
        const auto first = all.begin() + std::clamp(middle.Position - 2, 0, lastBand);
        EXPECT_EQ(Base::ToJson(band), Base::ToJson(std::vector(first, first + 5)));
    }
    // No one has this statistic, and the asking player is not added with a zero.
    EXPECT_THAT(ada.Call(GetLeaderboardAroundPlayerRequest{"Victories"}).Leaderboard, IsEmpty());
    EXPECT_EQ(ada.ErrorOf(GetLeaderboardRequest{Statistic::ArenaScore, 0, 101}), "InvalidParams");

    const std::string& champion = all.front().PlayFabId;
    // A house opponent can be fought like a player, though its record lists no ships and no
    // fleets. It cannot be befriended.
    EXPECT_THAT(*Base::FromJsonText<PlayerDataPublic>(ada.Run(InitializeArenaBattleArguments{champion}).data),
                FieldsAre(champion, all.front().DisplayName, Not(""), Not(""), Gt(1), IsEmpty(), IsEmpty()));
    EXPECT_TRUE(ada.IsRefused(SendFriendRequestArguments{champion}));
}

TEST_F(Arena, ANewPlayerMeetsHouseOpponentsNearItsOwnLevel) {
    constexpr int HighestNearLevel = 4;
    Options.HouseOpponents = true;
    const TestPlayer ada = Join("Ada");
    const auto band =
        ada.Call(GetLeaderboardAroundPlayerRequest{Statistic::ArenaScoreMatchmaking, ada.Id, 30}).Leaderboard;
    ASSERT_THAT(band, SizeIs(30));
    // Each opening costs one point, and the loop opens a battle with everyone in the band but Ada.
    // None is finished; an unused pass does not stand in the way of the next opening.
    ada.Edit([](PlayerData& player) { player.BattleEnergy = 30; });
    for (const LeaderboardEntry& entry : band) {
        if (entry.PlayFabId != ada.Id) {
            const auto opponent =
                Base::FromJsonText<PlayerDataPublic>(ada.Run(InitializeArenaBattleArguments{entry.PlayFabId}).data);
            EXPECT_LE(opponent->Level, HighestNearLevel) << entry.DisplayName;
        }
    }
}

// Ada ends the first season with 2 x 8 = 16 points, Bob with 8 and Eve with none. Prizes are paid
// at the login after a season's end, so each player's coins are read from a fresh login.
TEST_F(Arena, ASeasonTurnsOnceAndPaysOnceAtTheNextLogin) {
    TestPlayer ada = Join("Ada");
    TestPlayer bob = Join("Bob");
    TestPlayer eve = Join("Eve");
    Win(ada, eve.Id);
    Win(ada, eve.Id);
    Win(bob, eve.Id);
    const DateTime monday = Clock->Now().Date();
    EXPECT_EQ(ada.Call(GetLeaderboardRequest{Statistic::ArenaScore}).NextReset, monday.AddDays(7));

    Stop();
    // From Monday noon this passes the ends on days 7, 14 and 21 with the backend stopped. The
    // next start makes up for them in one turn, and the next reset is on day 28.
    Clock->Advance(TimeSpan::FromDays(23));
    const auto coinsWon = [](TestPlayer& player) {
        const std::string record = player.LogIn().InfoResultPayload.UserData.at(UserDataKey::PlayerData);
        return Base::FromJsonText<PlayerData>(record)->Coins - TestPlayer::StartingCoins;
    };
    const int firstPrize = BundleRewards(Tables.ArenaSeasonRewards[0].Rewards).Coins;
    EXPECT_EQ(coinsWon(ada), firstPrize);
    // Logging in again leaves the coins as they were: the prize is paid once.
    EXPECT_EQ(coinsWon(ada), firstPrize);
    EXPECT_EQ(coinsWon(eve), 0);
    EXPECT_EQ(ScoreOf(ada), 0);
    EXPECT_EQ(ScoreOf(ada, Statistic::ArenaScoreMatchmaking), 16);
    EXPECT_EQ(ada.Call(GetLeaderboardRequest{Statistic::ArenaScore}).NextReset, monday.AddDays(28));

    // This one turns while the server runs; the prize of the last still waits for its winner.
    Win(eve, ada.Id);
    // Exactly the moment of the reset, which already belongs to the new season.
    Clock->Set(monday.AddDays(28));
    EXPECT_EQ(coinsWon(eve), firstPrize);
    // Bob has not logged in since the first season, and the second turn has not wiped out the
    // prize he was owed for coming second.
    EXPECT_EQ(coinsWon(bob), BundleRewards(Tables.ArenaSeasonRewards[1].Rewards).Coins);
}

} // namespace
} // namespace Quorvex::Server
