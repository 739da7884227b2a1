/*
 * Follows a player who wins a first battle offline and is then moved to an online account. The win
 * must reach the account exactly once, whether the login succeeds at once or only after a retry.
 * Both tests begin with the enemy just destroyed and end by reading the player back from the
 * backend's store.
 */
#include "battle/modes/BattleRewards.h"
#include "core/loading/SceneNames.h"
#include "online/backend/LocalSave.h"
#include "online/backend/PlayfabManagerOffline.h"
#include "platform/Settings.h"
#include "tests/support/BattleTest.h"

namespace Quorvex {
namespace {

/// A player without an account, at the moment of winning the first progress battle.
class HandOver : public BattleTest {
protected:
    // The offline manager takes over before the fight, so that the rewards go to the local save
    // first. The coins are noted before the enemy falls, since its loss ends the battle and pays.
    void SetUp() override {
        StartWithManagers();
        Backend();
        Data().GameDataID = Engine::Service<Platform::Settings>().GameDataID;
        PlayfabManagerOffline::TakeOver();
        Fight();
        CoinsBefore = Player().Coins;
        Enemy().DestroyShip();
    }

    void ExpectTheWinOnAnAccount() {
        Play("wait-login");
        const auto stored = Stored<PlayerData>("PlayerData");
        EXPECT_EQ(stored.ProgressLevel, 1);
        // A lower bound, as the account may hold more coins than the battle paid.
        EXPECT_GE(stored.Coins, CoinsBefore + BattleRewards::ProgressWon(Data().DataHolder, 0, 1).Coins);
    }

    int CoinsBefore = 0;
};

TEST_F(HandOver, CountsTheExperienceOnceAndMovesThePlayerToAnAccount) {
    // Counted twice, the battle's experience would pass the second level's threshold.
    Data().DataHolder.BattleRewardExperience = {{Data().DataHolder.LevelExperience[1].Experience - 1}};
    AwaitResult();
    // A single count stays one point short of the threshold, so the text still shows level 1.
    Play("expect-no AdvertCoinsButton\nframe-rate 5\nwait 12\nexpect-text 1 LevelText");
    ExpectTheWinOnAnAccount();
}

TEST_F(HandOver, AFailedLoginOpensTheWayBackAndLosesNothing) {
    Backend().Down();
    Play("wait-for Retry");
    // The rewards are granted although the login failed, and the local save keeps them until the
    // retry.
    EXPECT_TRUE(Battle().LoggedInFlag && Battle().RewardsGrantedFlag);
    EXPECT_TRUE(LocalSave::HasPlayer());

    Backend().Up();
    Play("tap Retry");
    ExpectTheWinOnAnAccount();
    Play("tap ReturnButton");
    Game().WaitForScene(SceneNames::Fleet);
}

} // namespace
} // namespace Quorvex
