/*
 * Follows a player who sets up a challenge for a friend: accepting budgets, buying and fitting
 * ships, and sending or cancelling. The scripts walk through the real screens, while the checks
 * look at the budgets in the manager and at the fleet under construction in the shared game data.
 * Both exist only while a challenge is being set up, so Manager and Builder may be used after
 * OpenFleetEditor and not after a cancellation.
 */
#include "battle/opponents/BotAutomaticConfigurator.h"
#include "battle/replay/ForeignRecords.h"
#include "progression/challenge/ChallengeManager.h"
#include "tests/support/FriendsTest.h"

#include <set>

namespace Quorvex {
namespace {

class ChallengeSetup : public FriendsTest {
protected:
    static ChallengeManager& Manager() { return *ChallengeManager::Instance; }
    static PlayerDataPublic& Builder() { return *Data().ChallengePlayerData->PlayerDataPublic; }

    void OpenFleetEditor() {
        OpenFriends();
        Play("tap ChallengeFriend\n tap AcceptBudgets\n tap Next\n wait-scene FleetEditScene_Challenge");
    }

    void BuyShip() { Play("tap BuyShipCard\n tap Buy\n wait-scene FleetEditScene_Challenge\n wait-for ShipCard"); }
};

TEST_F(ChallengeSetup, ABandDrawsWholeThousandsWithinItsBounds) {
    ChallengeManager& manager = ChallengeManager::Build();
    // Both ends are cut to whole thousands, so 4500 to 9800 gives 4000 to 9000. Equal ends leave a
    // single value.
    manager.BudgetRangesResearch = {{.Min = 4500, .Max = 9800}};
    manager.BudgetRangesShips = {{.Min = 12000, .Max = 12000}};
    std::set<int> research;
    std::set<int> ships;
    // With six possible values, 300 draws make it practically certain that each turns up.
    for (int draw = 0; draw < 300; ++draw) {
        manager.InitBudgetRanges();
        research.insert(manager.BudgetRangesResearch.front().Budget);
        ships.insert(manager.BudgetRangesShips.front().Budget);
    }
    EXPECT_EQ(research, (std::set{4000, 5000, 6000, 7000, 8000, 9000}));
    EXPECT_EQ(ships, std::set{12000});
}

TEST_F(ChallengeSetup, SurvivesATripToTheResearchAndASaleRefundsTheHull) {
    Friend("Ben");
    OpenFleetEditor();
    const int budget = Manager().OriginalShipsBudget;
    BuyShip();
    const int left = Manager().ShipsBudget;
    ASSERT_LT(left, budget);

    Play("tap Back\n wait-text Warning\n tap OK\n tap AcceptBudgets\n tap Next\n wait-scene FleetEditScene_Challenge");
    // The ship bought before the trip is neither charged again nor paid back.
    EXPECT_EQ(Manager().ShipsBudget, left);

    Play("drag ShipCard Sell\n tap OK\n wait 0.5\n expect-no ShipCard");
    // The sale returns the full price, so the budget is back at its first value.
    EXPECT_EQ(Manager().ShipsBudget, budget);
    EXPECT_TRUE(Builder().PlayerShips.empty());
}

TEST_F(ChallengeSetup, IsKeptWhenAShipIsInvalidOrTheFriendHasGone) {
    const Other ben = Friend("Ben");
    OpenFleetEditor();
    BuyShip();
    // A reference into the ship itself: writing to it changes the fitting that the screens check.
    std::vector<int>& loadout = Builder().PlayerShips.front()->AssignedComponentIntegerIDs;
    const std::vector<int> fitted = loadout;
    // The same weapon in each slot makes the ship invalid, whatever the slot is meant for.
    std::ranges::fill(loadout, GameDataManager::Instance->ComponentIDOf("Autocannon"));
    Play("drag ShipCard 50%,50%\n tap Next\n wait-text \"Some ships not valid!\"\n tap OK");
    // Being refused leaves the ship in the fleet, where it can be repaired.
    EXPECT_EQ(Builder().PlayerFleeets.front()->ShipsList.size(), 1);

    loadout = fitted;
    // Ben ends the friendship from his side, and the player's game learns of it when the challenge
    // is sent.
    ben.Run(Protocol::DenyFriendRequestArguments{.friendPlayFabId = OwnID()});
    Game().Errors().Announce("NotFriends", true);
    Play("tap Next\n wait-text \"Not Friends\"\n tap OK\n wait-for ShipCard");
    EXPECT_TRUE(Data().ChallengeData);
}

TEST_F(ChallengeSetup, EveryHullOnSaleIsOneThatTheFriendsGameAccepts) {
    Friend("Ben");
    OpenFleetEditor();
    ASSERT_FALSE(Manager().ShipTemplates.empty());
    PlayerData scholar;
    // Knowing every component, the configurator is not held back by missing research.
    for (const ShipComponentData& component : GameDataManager::Instance->ShipComponents) {
        scholar.AddResearch(component.ID);
    }
    for (const auto& hull : Manager().ShipTemplates) {
        EXPECT_EQ(hull->Name, GameDataManager::Instance->FindTemplate(hull->TemplateID)->Name) << "unnamed in the shop";
        EXPECT_TRUE(ForeignRecords::CheckChallenge(Terms(Commander("ADA", {hull})))) << hull->TemplateID;
        // Equips the template itself, so the check of the bare hull has to come first.
        BotAutomaticConfigurator::AutoEquip(*hull, scholar);
        EXPECT_TRUE(ForeignRecords::CheckChallenge(Terms(Commander("ADA", {hull})))) << hull->TemplateID;
    }
}

TEST_F(ChallengeSetup, CanBeCancelledOnEachScreenAndStartsAfresh) {
    Friend("Ben");
    for (const std::string way :
         {"wait 0.1", "tap BuyShipCard\n wait-scene ShipShopScene_Challenge",
          "tap EditShip\n wait-scene ShipEditScene_Challenge", "tap Back\n tap OK\n tap AcceptBudgets"}) {
        OpenFleetEditor();
        // Nothing is left from the round before, which was cancelled with a ship in the fleet.
        EXPECT_TRUE(Builder().PlayerShips.empty());
        BuyShip();
        Play(way + "\n tap CancelChallenge\n tap OK\n wait-scene ChallengeScene");
        EXPECT_FALSE(ChallengeManager::Instance);
        EXPECT_FALSE(Data().ChallengePlayerData);
    }
}

} // namespace
} // namespace Quorvex
