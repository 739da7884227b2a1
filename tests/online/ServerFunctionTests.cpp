// The client's operations against the real backend, inside the game and over HTTP.

#include "app/Wiring.h"
#include "base/Clock.h"
#include "core/GameLinks.h"
#include "data/GameDataManager.h"
#include "progression/tutorial/HighlightsManager.h"
#include "protocol/SocialRequests.h"
#include "server/Backend.h"
#include "server/http/HttpServer.h"
#include "tests/support/OnlineTest.h"
#include "tools/drive/Sight.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

using namespace Protocol;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr int Railgun = 104;
// In seconds, as LetTimePass takes them.
constexpr double Day = 86400;

// Embedded leaves the server address in the options alone, while Http points the game at a second
// backend that listens on a local port.
enum class Reach { Embedded, Http };

// Runs every test once for each Reach, so the client must behave alike whichever way its calls
// travel. Tests queue calls on the client, let them finish, and then hold the stored records
// against those in memory.
class ServerFunctions : public OnlineTest, public testing::WithParamInterface<Reach> {
protected:
    // The order matters: port 0 lets the system choose a free port, which is known only once the
    // server exists, and the address must be in the options before StartOnline reads them.
    ServerFunctions() {
        if (GetParam() == Reach::Http) {
            _backend.emplace(Server::BackendOptions{_folder.Path(), ContentFolder(), _serverClock});
            _server.emplace(*_backend, "127.0.0.1", 0);
            Options.ServerUrl = fmt::format("http://127.0.0.1:{}", _server->Port());
        }
        StartOnline();
    }

    static const DataHolder& Tables() { return Data().DataHolder; }
    static PlayerDataPublic& Profile() { return *Records().PlayerDataPublic; }

    // Over HTTP the backend reads a clock of its own, so both have to move by the same amount or
    // the two sides would disagree about elapsed time.
    void LetTimePass(double seconds) {
        Game().AdvanceClock(seconds);
        _serverClock->Advance(TimeSpan::FromSeconds(seconds));
    }

    // Waits for the queue first, since a call still under way would make the records differ. It
    // also demands that nothing was refused, so a test that provokes refusals has to reset the
    // count before calling this.
    void ExpectBothSidesAgree() {
        Drain();
        EXPECT_EQ(Stored<PlayerData>(UserDataKey::PlayerData).GetPlayerDataJson(), Player().GetPlayerDataJson());
        EXPECT_EQ(Base::ToJsonText(Stored<PlayerDataPublic>(UserDataKey::PlayerDataPublic)),
                  Base::ToJsonText(Profile()));
        EXPECT_EQ(Refusals, 0);
    }

    int Refusals = 0;
    // Handed to calls as their failure callback. It only counts, and it is the later check of
    // Refusals that fails the test.
    const PlayfabManager::Action Refused = [this] { ++Refusals; };

private:
    // Members are destroyed in reverse order, so the server goes before the backend it serves, and
    // the backend before its clock and folder. Keep this order when adding members.
    Base::Files::TemporaryFolder _folder;
    std::shared_ptr<Base::ManualClock> _serverClock = std::make_shared<Base::ManualClock>();
    std::optional<Server::Backend> _backend;
    std::optional<Server::HttpServer> _server;
};

INSTANTIATE_TEST_SUITE_P(Client, ServerFunctions, testing::Values(Reach::Embedded, Reach::Http),
                         [](const auto& test) { return test.param == Reach::Http ? "Http" : "Embedded"; });

TEST_P(ServerFunctions, EnergyIsSpentGainedAndBought) {
    // With a full store the elapsed time means nothing, so the first spending resets it. Set to 40
    // again once the store is no longer full, it must carry on through further spending.
    Data().CurrentEnergyElapsedTime = 40;
    Finish(Client().SpendEnergy(2));
    EXPECT_LE(Data().CurrentEnergyElapsedTime, 1) << "the countdown starts afresh from a full store";
    Data().CurrentEnergyElapsedTime = 40;
    // Nine battles at 2 take the remaining 18, which leaves the store at 0.
    for (int battle = 0; battle < 9; ++battle) {
        Client().SpendEnergy(2, {}, Refused);
    }
    ExpectBothSidesAgree();
    EXPECT_GE(Data().CurrentEnergyElapsedTime, 40);

    // Neither energy nor crystals are left, so both calls must fail. The exchange reads the 2
    // refusals and sets the count back to 0 for the checks that follow.
    Finish(Client().SpendEnergy(2, [] { ADD_FAILURE(); }, Refused));
    Finish(Client().RefillEnergy(Tables().OneBattleEnergyCrystalPrice, 2, [] { ADD_FAILURE(); }, Refused));
    EXPECT_EQ(std::exchange(Refusals, 0), 2);

    const int videos = Player().EnergyRewardedVideoCount;
    // Checked right after the call, while it is still under way: the last argument keeps the
    // loading sign away.
    Client().AddEnergy(1, 20, true, {}, false);
    EXPECT_FALSE(Client().IsServerLoadingShown());
    Client().AddRewards({.Crystals = 100}, false);
    Client().RefillEnergy(Tables().OneBattleEnergyCrystalPrice, 2, {}, Refused);
    // The store goes from 0 to 5: 1 added, 2 bought with crystals and 2 for the video, which also
    // uses up one of the videos left.
    Client().WatchEnergyRewardedVideo(2, Tables().RewardedAdEnergyTotalCount, {}, Refused);
    ExpectBothSidesAgree();
    EXPECT_EQ(Player().Energy, 5);
    EXPECT_EQ(Player().Crystals, 100 - Tables().OneBattleEnergyCrystalPrice);
    EXPECT_EQ(Player().EnergyRewardedVideoCount, videos - 1);

    Client().MaxEnergyIncrease(Tables().MaxEnergyBoostData.at(0).EnergyValue, {}, Refused);
    Client().SetEnergyRewardedVideo(1, true);
    Client().UpdateEnergyTime(Client().ServerLoginTime->AddSeconds(-5));
    ExpectBothSidesAgree();
    EXPECT_GT(Player().MaxEnergy, 20);
}

TEST_P(ServerFunctions, GrantsAreBoostedAndUnlockEachComponentOnce) {
    // Half as much again: 7 coins become 10.5, which is cut to 10. The grant is shared and not
    // passed by value because the client writes the boosted amount back into it, as checked below.
    Data().DataHolder.ProgressBoost = 50;
    const int coins = Player().Coins;
    const int firstLevelUp = Tables().LevelExperience.at(1).Experience;
    const auto grant = std::make_shared<AllRewardsData>(
        AllRewardsData{.Coins = 7, .Experience = firstLevelUp, .SkipAds = 1, .ShipComponentItems = {Railgun}});
    Client().ProgressBoost();
    Client().AddRewards(grant, false);
    // The same component a second time. By this call's turn it is already unlocked, so the third
    // request goes out with an empty component list and the ID is held only once.
    Client().AddRewards({.ShipComponentItems = {Railgun}}, false);
    ExpectBothSidesAgree();

    EXPECT_EQ(grant->Coins, 10);
    EXPECT_EQ(Player().Coins, coins + 10);
    EXPECT_EQ(Player().SkipAds, 1);
    EXPECT_EQ(Profile().Level, 2);
    EXPECT_EQ(Records().GetStat(StatisticsClass::Level), 2);
    EXPECT_EQ(std::ranges::count(Player().UnlockedResearchID, Railgun), 1);
    EXPECT_THAT(Backend().Requests.at(2).Body, HasSubstr(R"("components":"[]")"));
    EXPECT_TRUE(HighlightsManager::Instance->Subscribed("Railgun"));
    EXPECT_TRUE(HighlightsManager::Instance->Subscribed("Ballistic Weapons"));

    std::vector<std::string> errors;
    // One skip was granted, so the first use succeeds and only the second reports an error.
    for (int use = 0; use < 2; ++use) {
        Finish(Client().SkipAdsUse({}, [&](const std::string& error) { errors.push_back(error); }));
    }
    EXPECT_THAT(errors, ElementsAre(NotEnoughSkipAds));
}

// Follows one ship through its purchases to its sale. Prices are taken from the tables, because
// the server checks the price it is sent and refuses a wrong one.
TEST_P(ServerFunctions, AShipIsBoughtFittedPlacedUpgradedAndSold) {
    const GameDataManager& content = *GameDataManager::Instance;
    const auto hull = content.FindTemplateByID(Catalogue::StarterHullID)->GetCopy();
    const auto ship = std::make_shared<PlayerShipData>(*hull);
    const int hullPrice = Tables().FindTemplateStats(ship->TemplateID)->CoinPrice;
    // Fitting is charged per field of the hull, so one with 4 fields costs four times the slot
    // price.
    const int fittingPrice = static_cast<int>(hull->Fields.size()) * Tables().AutoEquipSlotPrice;
    const int slotPrice = Tables().ShipSlotPrices.at(3);
    const ShopItemData& purse = Tables().ShopItemsCoins.at(0);
    // Grants just the crystals that the purse costs. The purse is waited for, so that the balance
    // read next already includes its coins.
    Client().AddRewards({.Coins = 50000, .Crystals = static_cast<int>(purse.MoneyPrice)}, false);
    Finish(Client().BuyCoins(purse.Tier, {}, Refused));
    const int coins = Player().Coins;

    // Only the last of these three calls is awaited. The queue runs in order, so when the fitting
    // is done the slot and the ship have been paid for too, and index 3 exists once the slot's
    // callback has appended it.
    Client().BuyShipSlot(slotPrice, [] { Player().ShipSlots.emplace_back(); }, Refused);
    Client().BuyShip(hullPrice, CurrencyType::Coins, ship, 3, {}, Refused);
    Profile().PlayerShips.push_back(ship);
    Finish(Client().AutoEquip(fittingPrice, {}, Refused));
    Player().ShipSlots.at(3).AssignedID = ship->UniqueID;
    EXPECT_EQ(Player().Coins, coins - slotPrice - hullPrice - fittingPrice);

    // Both records are read when their call has its turn.
    Client().BuyResearch(content.FindComponent(102)->GetPrice(), 102, [] { Player().AddResearch(102); }, Refused);
    Client().AddShip(ship, {}, Refused);
    Client().AddFleet(Profile().PlayerFleeets.front(), {}, Refused);
    // Changed after the calls were queued. If they had taken their data at that moment, the stored
    // records would lack these two changes and the comparison would fail.
    ship->MovementTactic = RangeTactic::LongRange;
    Profile().PlayerFleeets.front()->ShipsList.back().LocalPosition.x = 2.5f;
    ExpectBothSidesAgree();

    // The caller raises the level itself and then pays the price listed for the level reached.
    ship->ShipLevel = 1;
    Client().BuyShipUpgrade(ship, Tables().GetUpgradeStats(1).CoinPrice, {}, Refused);
    ExpectBothSidesAgree();

    const int beforeSale = Player().Coins;
    // The sale returns the price of the hull alone; what was spent on fitting and upgrading is not
    // paid back.
    Finish(Client().SellShip(ship->ToShipData(), {}, Refused));
    EXPECT_EQ(Player().Coins, beforeSale + hullPrice);

    // A price of 1 does not match what fitting costs, so the server refuses it. This comes last
    // because the refusal would fail ExpectBothSidesAgree.
    Finish(Client().AutoEquip(1, {}, Refused));
    Game().WaitForText("The price is wrong.");
    EXPECT_EQ(Refusals, 1);
}

TEST_P(ServerFunctions, ArenaBattlesAreOpenedPaidForAndScored) {
    std::vector<LeaderboardEntry> band;
    Client().GetLeaderboardAroundPlayerPlayfab([&](const auto& list) { band = list.Leaderboard; });
    // Leaderboards are read outside the queue, so nothing waits in it. The awaited reward after
    // this gives the reply time to arrive before the list is used.
    EXPECT_TRUE(Client().AsyncMethodsAwait.empty());
    Finish(Client().AddRewards({.Crystals = 100}, false));
    // The player's own entry is taken out so that the rival is somebody else.
    std::erase_if(band, [](const auto& entry) { return entry.PlayFabId == Client().MyPlayFabID; });
    ASSERT_FALSE(band.empty());
    const std::string rival = band.front().PlayFabId;

    std::vector<int> energySeen;
    // Notes the battle energy at the moment each opponent arrives, which shows when the charge
    // takes effect and not just its total.
    const auto onOpponent = [&](std::shared_ptr<PlayerDataPublic> opponent) {
        EXPECT_EQ(opponent->PlayfabID, rival);
        EXPECT_EQ(opponent->PlayerName, band.front().DisplayName);
        energySeen.push_back(Player().BattleEnergy);
    };
    const int energy = Tables().BattleEnergy;
    // The first opponent arrives with the energy still full, and the other two see one less. The
    // skip and the crystal battle are paid in crystals, so 100 falls by both prices.
    Client().InitializeArenaBattle(rival, onOpponent, Refused);
    Client().SkipArenaOpponent(rival, onOpponent, Refused);
    Client().InitializeArenaBattleCrystals(rival, onOpponent, Refused);
    Finish(Client().GrantArenaScore(rival, -1));
    EXPECT_THAT(energySeen, ElementsAre(energy, energy - 1, energy - 1));
    EXPECT_EQ(Player().Crystals, 100 - Tables().SkipFleetOpponentPrice - Tables().ArenaBattleCrystalPrice);
    EXPECT_EQ(Records().GetStat(Statistic::ArenaScore), 0);
    // The score was just seen to be 0, so adding 8 must give exactly 8.
    Finish(Client().GrantArenaScore(Client().MyPlayFabID, 8));
    EXPECT_EQ(Records().GetStat(Statistic::ArenaScore), 8);
    EXPECT_TRUE(Client().GrantArenaScore("", 8).IsDone());
    ExpectBothSidesAgree();

    int position = 0;
    std::vector<LeaderboardEntry> top;
    int rivalScore = -1;
    Records().GetLeaderboardPosition([&](int found) { position = found; });
    Client().GetLeaderboardPlayfab([&](const auto& list) { top = list.Leaderboard; });
    Client().GetLeaderboardEntry(rival, Statistic::ArenaScore,
                                 [&](const auto& entry) { rivalScore = entry.StatValue; });
    // The player has no entry for this statistic, so the failure callback runs and accounts for
    // the single refusal below.
    Client().GetLeaderboardEntry(Client().MyPlayFabID, StatisticsClass::Defeats, {}, Refused);
    Game().Step(2);
    // Positions count from 1 and the list from 0.
    EXPECT_EQ(top.at(position - 1).PlayFabId, Client().MyPlayFabID);
    EXPECT_EQ(std::ranges::find(top, rival, &LeaderboardEntry::PlayFabId)->StatValue, rivalScore);
    EXPECT_EQ(Refusals, 1);

    // Eighteen hours are enough for the battle energy to be full again.
    LetTimePass(Day * 0.75);
    Finish(Client().ResetBattleEnergy());
    EXPECT_EQ(Player().BattleEnergy, energy);
}

// Runs the same catch-up twice from the same record, first by the client's own reckoning and then
// by the server's, and expects equal results. A change to the timer rules on one side has to be
// made on the other as well.
TEST_P(ServerFunctions, TheLocalAndTheServersCatchUpAgree) {
    std::vector<bool> bonusButton;
    GameLinks::Get().EnableDailyBonusButtons.AddUnowned([&](bool enable) { bonusButton.push_back(enable); });
    for (int battle = 0; battle < 5; ++battle) {
        Client().SpendEnergy(2);
    }
    Client().SetEnergyRewardedVideo(0, true);
    Client().SetRewardedVideoAvailability(false);
    Client().SetDailyBonusAvailability(false);
    ExpectBothSidesAgree();
    EXPECT_THAT(bonusButton, ElementsAre(false));

    // The daily tasks' time is compared by its date alone, so a difference within the day does not
    // count.
    const auto state = [] {
        return std::tuple(Player().Energy, Player().RewardedVideoAvailable, Player().DailyBonusAvailable,
                          Player().EnergyRewardedVideoCount, Player().DailyTasksTime.Date(), Player().BattleEnergyTime);
    };
    // Both clocks start at noon, so the second wait passes midnight.
    for (const auto& [seconds, energy] : {std::pair(Tables().EnergyIncreaseTime * 2.5, 12), {Day * 0.6, 20}}) {
        LetTimePass(seconds);
        // A full copy, put back before the server's turn so that both reckonings start from the
        // same state.
        const PlayerData before = Player();
        // Given true, the local catch-up is done on return and does not ask for the time, so the
        // server's time has to be set beforehand.
        Client().ServerLoginTime = Ask(GetTimeRequest{}).Time;
        EXPECT_TRUE(Client().ConfigureAllTimersLocal(true).IsDone());
        const auto local = state();
        const int localCounter = Data().CurrentEnergyElapsedTime;
        EXPECT_EQ(Player().Energy, energy);

        Player() = before;
        Finish(Player().UpdateTimers());
        EXPECT_EQ(state(), local);
        // A second may go by while the server's answer is awaited, hence the tolerance.
        EXPECT_NEAR(Data().CurrentEnergyElapsedTime, localCounter, 1);
        EXPECT_FALSE(Client().IsServerLoadingFullScreenShown());
    }
    EXPECT_EQ(Player().EnergyRewardedVideoCount, Tables().RewardedAdEnergyTotalCount);

    // Without `startCall` it asks for the time, and saves.
    Player().Energy = 25;
    LetTimePass(Tables().EnergyIncreaseTime + 1);
    Finish(Client().ConfigureAllTimersLocal(false));
    // The 25 set above exceeds the maximum of 20, so the catch-up brings it down, and the stored
    // record shows that the result was saved.
    EXPECT_EQ(Stored<PlayerData>(UserDataKey::PlayerData).Energy, 20);
}

TEST_P(ServerFunctions, UserDataIsWrittenAsItIsAtItsTurn) {
    Client().SaveTutorial("[]");
    Data().SavePlayerData();
    Records().UpdateJourney("Rim", false);
    Client().ClearResultsOfBattle();
    Client().MadeFirstPurchase();
    // The promo count changes only when its call is done, so it still reads 0 below and 3 after
    // the queue has run. The first purchase is marked at once.
    Client().SetRewrdedVideoPromoCount(3);
    EXPECT_TRUE(Data().FirstPurchaseMade);
    EXPECT_EQ(Records().RewardedVideoPromoCount, 0);
    // Set after the save was queued. The stored record must have it all the same, since the data
    // is read when the call has its turn.
    Player().Coins = 123;
    ExpectBothSidesAgree();
    EXPECT_EQ(Records().RewardedVideoPromoCount, 3);
    EXPECT_EQ(StoredText(UserDataKey::TutorialData), "[]");
    EXPECT_THAT(StoredText(UserDataKey::JourneyData), HasSubstr("Rim"));
    EXPECT_EQ(StoredText(UserDataKey::MadeFirstPurchase), R"({"success":true})");

    Backend().Requests.clear();
    Client().GetOtherPlayers();
    Client().SetDailyTaskTimer();
    // Raised before the call, which therefore sends 1, the level just reached.
    Client().IncreaseProgress(++Player().ProgressLevel, {}, Refused);
    Drain();
    // A function called with no values still sends an empty parameter object, whereas the timer
    // call leaves the key out altogether.
    EXPECT_THAT(Backend().Requests.at(0).Body, HasSubstr(R"("FunctionParameter":{})"));
    EXPECT_THAT(Backend().Requests.at(1).Body, Not(HasSubstr("FunctionParameter")));
    EXPECT_EQ(Stored<PlayerData>(UserDataKey::PlayerData).ProgressLevel, 1);
}

TEST_P(ServerFunctions, ANicknameMustBeFreeAndTheCountryIsAskedForOnce) {
    std::string takenName;
    Client().GetLeaderboardPlayfab([&](const auto& list) { takenName = list.Leaderboard.at(0).DisplayName; });
    // The new name is put into the profile by the success callback, so a refused name never
    // reaches it. Waiting here also gives the leaderboard above time to fill in takenName.
    Finish(Client().ChangeNickname("Nova", [] { Profile().PlayerName = "Nova"; }));
    Finish(Client().SetCountryCode(3, "DE"));
    EXPECT_EQ(Data().CountryCode, "DE");
    ExpectBothSidesAgree();

    Backend().Requests.clear();
    Finish(Client().ChangeNickname(takenName, [] { ADD_FAILURE(); }));
    Game().WaitForText("The nickname is already in use!");
    // The refusal ends the matter: no profile is written after it.
    EXPECT_EQ(Backend().Requests.size(), 1u);

    Backend().AnswerWith({StatusOk, R"({"data": {"FunctionResult": {"countryCode": ""}}})"});
    // Adds one request to the one already counted; asking a second time would make it 3.
    Finish(Data().SetFlag(""));
    Drain();
    EXPECT_EQ(Backend().Requests.size(), 2u);
}

} // namespace
} // namespace Quorvex
