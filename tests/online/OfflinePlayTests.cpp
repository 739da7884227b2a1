/*
 * Plays the game with no login and checks what the local save keeps. Each test begins with
 * StartOffline, drives purchases through the same Client calls an online player uses, and then
 * compares the in-memory player with what a restart, a hand-over or a login brings back. The save
 * is spread over a player file, a public file and a pending file in Folder(), and tests damage or
 * block these to reach the recovery paths. Values to compare have to be captured before the
 * restart that replaces the records.
 */
#include "online/backend/LocalSave.h"
#include "tests/online/LoginTest.h"

namespace Quorvex {
namespace {

using OfflinePlay = LoginTest;

TEST_F(OfflinePlay, IsFoundAgainAndImportedByTheHandOver) {
    StartOffline();
    // Worked out before the purchase, because BuyShipSlot takes 700 and the reward adds 50: a
    // balance of 10000 would end at 9350.
    const int coins = Player().Coins - 700 + 50;
    Client().BuyShipSlot(700, [] { Player().ShipSlots.emplace_back(); });
    Client().AddRewards(AllRewardsData{.Coins = 50, .Crystals = 999}, false);
    Client().IncreaseProgress(1);
    Tutorial().CompleteTasks("StartBattle");
    const std::string profile = Records().GetPlayerPublicDataJson();
    const std::string ship = Profile().PlayerShips.at(1)->UniqueID;
    const std::size_t slots = Player().ShipSlots.size();

    Play("restart\n wait-player");
    ASSERT_TRUE(PlayfabManagerOffline::IsServing());
    EXPECT_EQ(Player().Coins, coins);
    EXPECT_EQ(Records().GetPlayerPublicDataJson(), profile);
    EXPECT_TRUE(Tutorial().IsComplete("StartBattle"));

    // A hand-over that fails ends, and the retry completes it.
    Backend().Down();
    // The hand-over has to finish even though the backend is down; it leaves the data unloaded,
    // and Retry below only works once the backend is up again.
    Finish(PlayfabManagerOffline::HandOver());
    EXPECT_FALSE(Client().DataLoaded);
    Backend().Up();
    Play("tap Retry\n wait-login");
    EXPECT_TRUE(LocalSave::HasPlayer());

    RestartAndLogIn();
    const AllRewardsData firstDay = BundleRewards(Data().DataHolder.DailyLoginRewards.front().Rewards);
    // The expected balance does not depend on the coins held offline: it is 15000 plus the first
    // daily reward. The crystals are likewise counted from the initial amount, without the 999
    // granted above.
    EXPECT_EQ(Player().Coins, 15000 + firstDay.Coins) << "topped up from " << coins;
    EXPECT_EQ(Player().Crystals, Data().DataHolder.InitialCrystals + firstDay.Crystals);
    EXPECT_EQ(Player().ShipSlots.size(), slots);
    EXPECT_EQ(Player().ProgressLevel, 1);
    EXPECT_EQ(Profile().PlayfabID, Client().MyPlayFabID);
    EXPECT_TRUE(Profile().FindShip(ship));
    EXPECT_NE(StoredText("TutorialData").find(R"({"ID":"StartBattle","Completed":true})"), std::string::npos);
    EXPECT_FALSE(PrefsManager::GetNewPlayerFlag());
}

TEST_F(OfflinePlay, DoesTheEconomyWithoutTheBackend) {
    StartOffline();
    Backend().Requests.clear();
    std::string outcomes;
    const auto yes = [&] { outcomes += 'y'; };
    const auto no = [&] { outcomes += 'n'; };

    // Traced from 100 coins and 5 crystals: the ship at 150 is refused, the fitting leaves 40, the
    // research leaves 0, and the last three calls are refused, the refill because it costs 6
    // crystals. That gives "nyynnn".
    Player().Coins = 100;
    Player().Crystals = 5;
    Client().BuyShip(150, CurrencyType::Coins, nullptr, 0, yes, no);
    Client().AutoEquip(60, yes, no);
    Client().BuyResearch(40, 1, yes, no);
    Client().BuyShipUpgrade(nullptr, 0, yes, no);
    Client().BuyCoins(1, yes, no);
    Client().RefillEnergy(6, 0, yes, no);
    EXPECT_EQ(outcomes, "nyynnn");
    EXPECT_EQ(Player().Coins, 0);

    const auto hull = Profile().PlayerShips.front()->ToShipData();
    // The balance is 0 here, so after the sale it equals the hull's price exactly.
    Client().SellShip(hull);
    EXPECT_EQ(Player().Coins, Data().DataHolder.FindTemplateStats(hull->TemplateID)->CoinPrice);

    // Spending five more than is held ends at 0 and not at a negative amount.
    Client().SpendEnergy(Player().Energy + 5);
    EXPECT_EQ(Player().Energy, 0);
    Client().AddEnergy(1, 20, false);
    EXPECT_EQ(Player().Energy, 1);
    // The refill uses up the 5 crystals and fills the store to its maximum, while a reward may go
    // above it, hence the maximum plus 3.
    Client().RefillEnergy(5, 0);
    Client().AddRewards(AllRewardsData{.Energy = 3}, false);
    EXPECT_EQ(Player().Energy, Player().MaxEnergy + 3);
    EXPECT_EQ(Player().Crystals, 0);
    EXPECT_TRUE(Backend().Requests.empty());
}

TEST_F(OfflinePlay, SetsAnUnreadableSaveAsideAndBeginsAgain) {
    StartOffline();
    Client().BuyShipSlot(1);
    const std::string playerFile = *Folder().Read(LocalSave::PlayerFile);
    // Only the public file is spoiled, yet the player's file is expected to be set aside with it
    // and the game to begin again with 10000 coins.
    ASSERT_TRUE(Folder().Write(LocalSave::PublicFile, "rubbish"));

    Play("expect-error \"local save cannot be read\"\n restart\n wait-player");
    EXPECT_EQ(Player().Coins, 10000);
    EXPECT_EQ(Folder().Read("tmpData.dat.damaged").ValueOr({}), playerFile);
    Game().WaitForText("It has been set aside");
}

TEST_F(OfflinePlay, CompletesASaveThatWasCutShortAndKeepsTheOneBeforeADamagedOne) {
    StartOffline();
    // A folder in the way of the player's file stops the save where a kill could.
    ASSERT_TRUE(Folder().Delete(LocalSave::PlayerFile));
    // The file is deleted first because a directory cannot be created under a name that a file
    // holds.
    std::filesystem::create_directories(Folder().Path() + "/tmpData.dat/in-the-way");
    Play("expect-error \"Cannot write\"");
    Client().BuyShipSlot(1);
    // The purchase counts in memory although its save failed, so these are the values that the
    // pending file has to bring back.
    const int coins = Player().Coins;
    const std::string profile = Records().GetPlayerPublicDataJson();
    std::filesystem::remove_all(Folder().Path() + "/tmpData.dat");
    ASSERT_TRUE(Folder().Exists(LocalSave::PendingFile));

    Play("restart\n wait-player");
    ASSERT_TRUE(PlayfabManagerOffline::IsServing());
    EXPECT_EQ(Player().Coins, coins);
    EXPECT_EQ(Records().GetPlayerPublicDataJson(), profile);
    EXPECT_FALSE(Folder().Exists(LocalSave::PendingFile));

    // With a pending file that cannot be read, the restart falls back on the completed save, so
    // the coins stay the same and the rubbish is kept under another name.
    ASSERT_TRUE(Folder().Write(LocalSave::PendingFile, "rubbish\nrubbish"));
    Play("expect-error \"save that was under way cannot be read\"\n restart\n wait-player");
    EXPECT_EQ(Player().Coins, coins);
    EXPECT_EQ(Folder().Read("tmpSaving.dat.damaged").ValueOr({}), "rubbish\nrubbish");
}

TEST_F(OfflinePlay, CanBeLeftForALogin) {
    StartOffline();
    LogOut();
    EXPECT_FALSE(PlayfabManagerOffline::IsServing());
    StartOffline();
}

TEST_F(OfflinePlay, CanStillStartAfterAFailedLoginWhileTheConnectionWasChecked) {
    StartOffline();
    // The delay keeps the connection check open while the script taps on to the login; the wait of
    // 3 further down outlasts it.
    Play("backend slow 2.5");
    SettingsScreenManager::LogOut();
    // The new player waits for the check, and in the meantime somebody tries to log in instead.
    Play("wait-scene LoginScene\n tap NewPlayer\n tap OpenLogin\n tap LoginWithEmail\n wait 3\n tap InfoBox/Ok");
    Play("backend up\n tap Back\n tap NewPlayer\n wait-scene TutorialStartScene");
    EXPECT_TRUE(PlayfabManagerOffline::IsServing());
}

} // namespace
} // namespace Quorvex
