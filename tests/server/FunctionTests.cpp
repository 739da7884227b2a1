/*
 * These tests call the game functions that change a player's stored records: energy, timers,
 * rewards, purchases, ships and fleets. Each function is run for Ada, and its effect is checked in
 * the answer, in the records read back afterwards, or in both. Prices and limits are mostly taken
 * from the game tables, so the tests follow the tables when those change. The last test gathers
 * refused calls and shows that together they leave no trace.
 */
#include "tests/server/BackendTest.h"

#include "protocol/EnergyFunctions.h"
#include "protocol/PlayerFunctions.h"
#include "protocol/ShipFunctions.h"

namespace Quorvex::Server {
namespace {

using namespace Protocol;
using namespace testing;

class Functions : public BackendTest {
protected:
    // Joining here starts the backend before the test body runs, so a change to Options in a test
    // would need a Stop to take effect.
    const TestPlayer Ada = Join("Ada");
    const int Coins = TestPlayer::StartingCoins;
    const int Crystals = TestPlayer::StartingCrystals;
    // TestPlayer's ships are sold as "Dart" below, so the table must have that entry; the pointer
    // is not checked.
    const int HullPrice = Tables.FindTemplateStats("Dart")->CoinPrice;
};

TEST_F(Functions, TheShipTravelsWithItsTacticByNameAndIsStoredWithANumber) {
    PlayerShipData ship = TestPlayer::Ship("first");
    ship.MovementTactic = RangeTactic::LongRange;
    // On the wire the tactic goes by its name, while the stored record further down holds the
    // number 2 for the same value.
    EXPECT_EQ(Invoke(AddShipArguments{ship}).FunctionParameter["playerShipData"]["MovementTactic"], "LongRange");
    // The ship must travel as a nested object and not as JSON text inside a string.
    EXPECT_THAT(Encode(Invoke(AddShipArguments{ship})).Body, HasSubstr(R"("playerShipData":{"CommandPoints":20,)"));
    Ada.Run(AddShipArguments{ship});
    EXPECT_EQ(Ada.Load<Base::Json>(UserDataKey::PlayerDataPublic)["PlayerShips"].At(0)["MovementTactic"], 2);

    // Two functions without arguments differ on the wire: one leaves the parameter out, the other
    // sends an empty object.
    EXPECT_THAT(Encode(Invoke(SetDailyTasksTimerArguments{})).Body, Not(HasSubstr("FunctionParameter")));
    EXPECT_THAT(Encode(Invoke(GetOtherPlayersArguments{})).Body, HasSubstr(R"("FunctionParameter":{})"));
}

TEST_F(Functions, SpendingFullEnergyStartsTheRefill) {
    const int price = Tables.EnergyForOneBattle;
    const DateTime start = Clock->Now();
    // The refill clock starts when energy leaves its full 20. The second spending, a second later,
    // finds it running and keeps the old start, or each battle would put the next point further
    // off.
    EXPECT_THAT(Ada.Run(SpendEnergyArguments{price}), FieldsAre(true, 20 - price, true, start));
    Clock->Advance(TimeSpan::FromSeconds(1));
    EXPECT_THAT(Ada.Run(SpendEnergyArguments{price}), FieldsAre(true, 20 - 2 * price, false, start));
    // 20 - 2 * price + 1. With the last argument true the refill time moves to now.
    EXPECT_THAT(Ada.Run(AddEnergyArguments{1, 20, true}), FieldsAre(21 - 2 * price, Clock->Now()));
    // The sum would pass 20, so it is cut to the maximum.
    EXPECT_EQ(Ada.Run(AddEnergyArguments{20, 20, false}).energy, 20);

    // One point short of the price, the nearest case that must fail.
    Ada.Edit([&](PlayerData& player) { player.Energy = price - 1; });
    EXPECT_TRUE(Ada.IsRefused(SpendEnergyArguments{price}));
}

TEST_F(Functions, EnergyIsSoldByBothOffersAndGivenForTheDaysVideos) {
    Ada.Edit([](PlayerData& player) { player.Energy = 0; });
    const int battlePrice = Tables.OneBattleEnergyCrystalPrice;
    // The factor need not be whole; the product is cut down to an int, and the price sent has to
    // match the one the backend works out.
    const int refillPrice = static_cast<int>(Tables.EnergyToCrystalPriceFactor * 13);
    Ada.Run(RefillEnergyArguments{battlePrice, Tables.EnergyForOneBattle});
    // The battle offer's price buys the battle's energy and no other amount.
    EXPECT_TRUE(Ada.IsRefused(RefillEnergyArguments{battlePrice, 13}));
    EXPECT_THAT(Ada.Run(RefillEnergyArguments{refillPrice, 13}),
                FieldsAre(true, Crystals - battlePrice - refillPrice, Tables.EnergyForOneBattle + 13));

    // Leaves one video for today, so that the first one watched brings the count to 0 and the
    // second is refused.
    Ada.Run(SetEnergyRewardedVideoArguments{1, true});
    EXPECT_THAT(Ada.Run(WatchEnergyRewardedVideoArguments{20, 4}), FieldsAre(true, 20, 0, Clock->Now()));
    EXPECT_TRUE(Ada.IsRefused(WatchEnergyRewardedVideoArguments{20, 4}));
    // Twelve hours after noon is midnight, when the day's videos are renewed; one of them is used
    // at once.
    Clock->Advance(TimeSpan::FromHours(12));
    EXPECT_EQ(Ada.Run(WatchEnergyRewardedVideoArguments{20, 4}).videoCount, Tables.RewardedAdEnergyTotalCount - 1);
}

TEST_F(Functions, TimersCatchUpAndRenewAtMidnight) {
    const DateTime noon = Clock->Now();
    Ada.Edit([&](PlayerData& player) {
        player.Energy = 3;
        player.BattleEnergy = 0;
        player.BattleEnergyTime = noon;
    });
    Ada.Run(UpdateEnergyTimeArguments{noon});
    Ada.Run(SetEnergyRewardedVideoArguments{0, true});
    Ada.Run(SetDailyTasksTimerArguments{});
    Ada.Run(SetRewardedVideoAvailabilityArguments{false});
    Ada.Run(SetDailyBonusAvailabilityArguments{false});
    // One active daily quest, one main quest with progress 4, and one completed daily quest: the
    // three groups meet different fates at midnight.
    const std::string quests = Base::ToJsonText(PlayerQuestData{.ActiveDailyQuests = {{"Fight", 3, 1, true}},
                                                                .ActiveQuests = {{"Main", 9, 4, false}},
                                                                .CompletedDailyQuestsData = {{"Win", 2, 2, true}}});
    EXPECT_EQ(Ada.Run(UpdateQuestsArguments{quests}).questJson, quests);

    // One second short of the third point, so just two are due: 3 + 2 = 5.
    const int almostThreePoints = 3 * Tables.EnergyIncreaseTime - 1;
    Clock->Advance(TimeSpan::FromSeconds(almostThreePoints));
    const auto seconds = static_cast<float>(almostThreePoints);
    EXPECT_THAT(Ada.Run(ConfigureAllTimersArguments{}),
                FieldsAre(true, false, seconds, seconds, seconds, Clock->Now(), 5, false, false, 0, noon, Clock->Now(),
                          quests, 0, noon));

    const DateTime midnight = noon.Date().AddDays(1);
    // A minute past midnight, so that the renewal times can be told from the time of the call:
    // they are expected at midnight itself.
    Clock->Set(midnight.AddSeconds(60));
    // The first answer of the new day drops both lists of daily quests but keeps the main quest
    // and its progress.
    const std::string mainOnly = Base::ToJsonText(PlayerQuestData{.ActiveQuests = {{"Main", 9, 4, false}}});
    EXPECT_THAT(Ada.Run(ConfigureAllTimersArguments{}),
                FieldsAre(true, true, _, _, _, _, 20, true, true, Tables.RewardedAdEnergyTotalCount, midnight, _,
                          mainOnly, Tables.BattleEnergy, midnight));

    // The second call reports no new day and brings the daily quests back with progress 0. The
    // completed "Win" is active again, with its goal of 2 kept.
    const ConfigureAllTimersResult again = Ada.Run(ConfigureAllTimersArguments{});
    EXPECT_FALSE(again.dailyTaskUpdate);
    EXPECT_THAT(Base::FromJsonText<PlayerQuestData>(again.questData)->ActiveDailyQuests,
                ElementsAre(FieldsAre("Fight", 3, 0, true), FieldsAre("Win", 2, 0, true)));
}

TEST_F(Functions, RewardsAddUpAndRaiseTheLevel) {
    // Entry 2 holds the experience for level 3, as the first entry stands for level 1.
    const int experience = Tables.LevelExperience[2].Experience;
    const AddRewardsResult totals = Ada.Run(AddRewardsArguments{.coins = 7,
                                                                .crystals = 2,
                                                                .experience = experience,
                                                                .skipAds = 1,
                                                                .energy = 5,
                                                                .arenaEnergy = 1,
                                                                .arenaEnergyMax = 5,
                                                                .components = "[102, 102]"});
    // The fourth value stays at 20: the 5 energy do not lift a full store above its maximum.
    EXPECT_THAT(totals, FieldsAre(Crystals + 2, experience, Coins + 7, 20, 1, 6, 3));
    EXPECT_EQ(Ada.Public().Level, 3);
    // Component 102 was given twice but is unlocked once.
    EXPECT_THAT(Ada.Private().UnlockedResearchID, ElementsAre(102));
    // A stored level above what the experience gives is kept, and answered.
    PlayerDataPublic profile = Ada.Public();
    profile.Level = 5;
    Ada.Save(UserDataKey::PlayerDataPublic, profile);
    EXPECT_EQ(Ada.Run(AddRewardsArguments{.coins = 1}).Level, 5);
    EXPECT_EQ(Ada.Public().Level, 5);

    Ada.Run(SkipAdsUseArguments{});
    // The rewards above gave a single skip, which the line before has used. Call is used to read
    // the message, since such a refusal comes inside an answered request's function result.
    EXPECT_EQ(Ada.Call(Invoke(SkipAdsUseArguments{})).FunctionResult["error"], "Not enough skip ad points.");
}

TEST_F(Functions, ShopGoodsAndProgressAreKept) {
    const ShopItemData& pack = Tables.ShopItemsCoins.front();
    // Exactly enough for one pack: the first purchase leaves 0 crystals and the second has nothing
    // to pay with.
    Ada.Edit([&](PlayerData& player) { player.Crystals = static_cast<int>(pack.MoneyPrice); });
    Ada.Run(BuyCoinsArguments{pack.Tier});
    EXPECT_TRUE(Ada.IsRefused(BuyCoinsArguments{pack.Tier}));
    EXPECT_THAT(Ada.Run(GetCurrenciesArguments{}), FieldsAre(Coins + pack.Value, 0, 20));

    const int moreEnergy = Tables.MaxEnergyBoostData.front().EnergyValue;
    Ada.Run(MaxEnergyIncreaseArguments{moreEnergy});
    Ada.Run(ProgressBoostArguments{});
    Ada.Run(IncreaseProgressArguments{2});
    // Once at 2, the progress cannot be set back to 1.
    EXPECT_TRUE(Ada.IsRefused(IncreaseProgressArguments{1}));
    Ada.Run(GetOtherPlayersArguments{});
    const PlayerData stored = Ada.Private();
    EXPECT_EQ(stored.MaxEnergy, 20 + moreEnergy);
    EXPECT_TRUE(stored.ProgressBoost);
    EXPECT_EQ(stored.ProgressLevel, 2);
}

TEST_F(Functions, AShipIsBoughtUpgradedPlacedAndSold) {
    // Follows the balance the server should have. The expected values below lower it as they are
    // evaluated, so the steps depend on their order.
    int coins = 1'000'000;
    Ada.Edit([&](PlayerData& player) { player.Coins = coins; });
    // A price of 0 is accepted for slot 2, while the same price is refused for slot 3 below.
    EXPECT_EQ(Ada.Run(BuyShipArguments{0, CurrencyType::Coins, TestPlayer::Ship("gift"), 2}).currencyValue, coins);
    // The fourth slot, index 3, has to be bought before a ship can be placed there.
    EXPECT_EQ(Ada.Run(BuyShipSlotArguments{Tables.ShipSlotPrices[3]}).currency, coins -= Tables.ShipSlotPrices[3]);
    EXPECT_TRUE(Ada.IsRefused(BuyShipArguments{0, CurrencyType::Coins, TestPlayer::Ship("new"), 3}));
    EXPECT_EQ(Ada.Run(BuyShipArguments{HullPrice, CurrencyType::Coins, TestPlayer::Ship("new"), 3}).currencyValue,
              coins -= HullPrice);

    const int upgradePrice = Tables.ShipUpgradeStats[1].CoinPrice;
    // Fitting is charged per field of the ship's template, so the price grows with the hull.
    const int fitPrice = Tables.AutoEquipSlotPrice * static_cast<int>(Catalogue.FindTemplate("Dart")->Fields.size());
    const int researchPrice = Catalogue.FindComponent(102)->GetPrice(Tables);
    EXPECT_EQ(Ada.Run(BuyShipUpgradeArguments{TestPlayer::Ship("new", 1), upgradePrice}).coins, coins -= upgradePrice);
    // What a client sends that never got that answer.
    EXPECT_EQ(Ada.Run(BuyShipUpgradeArguments{TestPlayer::Ship("new", 1), upgradePrice}).coins, coins);
    // A client that missed the upgrade sends the ship at its old level. The call succeeds, but the
    // stored level stays 1, as checked below.
    Ada.Run(AddShipArguments{TestPlayer::Ship("new", 0)});
    EXPECT_EQ(Ada.Run(AutoEquipArguments{fitPrice}).coins, coins -= fitPrice);
    EXPECT_EQ(Ada.Run(BuyResearchArguments{researchPrice, 102}).currencyValue, coins -= researchPrice);
    // Research that is already owned is answered with the unchanged balance and not charged again.
    EXPECT_EQ(Ada.Run(BuyResearchArguments{researchPrice, 102}).currencyValue, coins);
    EXPECT_EQ(Ada.Public().FindShip("new")->ShipLevel, 1);

    Ada.Run(AddFleetArguments{
        R"({"FleetName": "Vanguard", "ShipsList": [{"ShipDataUniqueID": "new"}, {"ShipDataUniqueID": "gift"}]})"});
    // The sale pays back the hull price alone, without the upgrade. The ship must also leave its
    // fleet and its slot, while the fleet and the bought slot themselves remain.
    EXPECT_EQ(Ada.Run(SellShipArguments{"new", "Dart"}).coins, coins + HullPrice);
    const PlayerDataPublic stored = Ada.Public();
    EXPECT_FALSE(stored.FindShip("new"));
    ASSERT_THAT(stored.PlayerFleeets, SizeIs(1));
    EXPECT_EQ(stored.PlayerFleeets[0]->FleetName, "Vanguard");
    EXPECT_THAT(stored.PlayerFleeets[0]->ShipsList, ElementsAre(FieldsAre(_, "gift")));
    EXPECT_THAT(Ada.Private().ShipSlots,
                ElementsAre(FieldsAre("first"), FieldsAre("second"), FieldsAre("gift"), FieldsAre("")));
}

TEST_F(Functions, UnknownMembersOfStoredRecordsAreKept) {
    // Loaded as plain JSON, because the typed records have no place for the members added below.
    auto player = Ada.Load<Base::Json>(UserDataKey::PlayerData);
    auto profile = Ada.Load<Base::Json>(UserDataKey::PlayerDataPublic);
    player.Set("Medals", Base::Json::Array({1, 2}));
    profile.Edit("PlayerShips").EditItems()[0].Set("Paint", "red");
    profile.Edit("PlayerShips").EditItems()[1].Set("Paint", "blue");
    Ada.Save(UserDataKey::PlayerData, player);
    Ada.Save(UserDataKey::PlayerDataPublic, profile);

    // With "first" gone, "second" moves from index 1 to 0. Its own "blue" must move with it;
    // members matched by position would give it "red".
    Ada.Run(SellShipArguments{"first", "Dart"});
    // The ship is written again without Paint, and the stored value must survive that.
    Ada.Run(AddShipArguments{TestPlayer::Ship("second")});
    EXPECT_EQ(Ada.Load<Base::Json>(UserDataKey::PlayerData)["Medals"], player["Medals"]);
    EXPECT_EQ(Ada.Load<Base::Json>(UserDataKey::PlayerDataPublic)["PlayerShips"].At(0)["Paint"], "blue");
}

TEST_F(Functions, ARefusalChangesNothing) {
    // One comparison at the end covers every call between, so a failure there does not tell which
    // call wrote something.
    const std::string before = Snapshot(Ada);
    const PlayerShipData fresh = TestPlayer::Ship("fresh");
    constexpr int most = std::numeric_limits<int>::max();

    EXPECT_TRUE(Ada.IsRefused(SpendEnergyArguments{-5}));
    EXPECT_TRUE(Ada.IsRefused(SpendEnergyArguments{0}));
    EXPECT_TRUE(Ada.IsRefused(AddEnergyArguments{-1, 20}));
    // A maximum of 1e30 is far beyond the range of int, so it must be refused before it is
    // converted.
    EXPECT_TRUE(Ada.IsRefused(AddEnergyArguments{1, 1e30f}));
    EXPECT_TRUE(Ada.IsRefused(RefillEnergyArguments{-15, -10}));
    EXPECT_TRUE(Ada.IsRefused(MaxEnergyIncreaseArguments{12345}));
    // Added to the coins Ada already has, this would overflow an int.
    EXPECT_TRUE(Ada.IsRefused(AddRewardsArguments{.coins = most}));
    // The coins alone would be fine. One bad part has to undo the whole reward, and so does the
    // unknown component in the next call.
    EXPECT_TRUE(Ada.IsRefused(AddRewardsArguments{.coins = 5, .crystals = -5}));
    EXPECT_TRUE(Ada.IsRefused(AddRewardsArguments{.coins = 5, .components = "[987654]"}));
    EXPECT_TRUE(Ada.IsRefused(BuyCoinsArguments{-1}));
    EXPECT_TRUE(Ada.IsRefused(UpdateQuestsArguments{"[]"}));
    // Arena scores may change only through arena battles, unlike "Level", which a player can
    // report.
    EXPECT_TRUE(Ada.IsRefused(UpdateStatisticsPlayerArguments{"ArenaScore", 999}));
    EXPECT_TRUE(Ada.IsRefused(SetCountryCodeArguments{"../", 1}));
    // Four purchases with one thing wrong in each: the price, slot 0 that is already occupied,
    // slot 3 that is not yet bought, and a ship Ada already owns.
    EXPECT_TRUE(Ada.IsRefused(BuyShipArguments{1, CurrencyType::Coins, fresh, 2}));
    EXPECT_TRUE(Ada.IsRefused(BuyShipArguments{HullPrice, CurrencyType::Coins, fresh, 0}));
    EXPECT_TRUE(Ada.IsRefused(BuyShipArguments{HullPrice, CurrencyType::Coins, fresh, 3}));
    EXPECT_TRUE(Ada.IsRefused(BuyShipArguments{HullPrice, CurrencyType::Coins, TestPlayer::Ship("first"), 2}));
    EXPECT_TRUE(
        Ada.IsRefused(BuyShipUpgradeArguments{TestPlayer::Ship("first", 1), 1})); // After it has written the ship.
    // The price is right for level 2, but the ship is at level 0 and cannot skip level 1.
    EXPECT_TRUE(
        Ada.IsRefused(BuyShipUpgradeArguments{TestPlayer::Ship("first", 2), Tables.ShipUpgradeStats[2].CoinPrice}));
    EXPECT_TRUE(Ada.IsRefused(AddShipArguments{fresh}));
    // Saving a ship must not be a way around paying for its upgrade.
    EXPECT_TRUE(Ada.IsRefused(AddShipArguments{TestPlayer::Ship("first", 1)}));
    EXPECT_TRUE(Ada.IsRefused(AddFleetArguments{R"({"ShipsList": [{"ShipDataUniqueID": "stolen"}]})"}));
    // Ada owns the ship, but it is a "Dart"; the sale must name the hull it really has.
    EXPECT_TRUE(Ada.IsRefused(SellShipArguments{"first", "Mantis"}));
    EXPECT_TRUE(Ada.IsRefused(BuyResearchArguments{1, 102}));
    EXPECT_TRUE(Ada.IsRefused(BuyShipSlotArguments{0}));
    EXPECT_TRUE(Ada.IsRefused(AutoEquipArguments{-10}));
    EXPECT_EQ(Snapshot(Ada), before);
}

} // namespace
} // namespace Quorvex::Server
