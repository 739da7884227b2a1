/*
 * Tests the research tree in its two uses: buying with the player's own coins, and spending a
 * challenge budget that leaves the player untouched. Open prepares level and coins and loads the
 * scene, after which the helpers find objects by component ID and turn their look, price and
 * outgoing lines into plain values. The ballistic column serves as the worked example. Tests that
 * need a different tree change the shared component data through Edit before the scene is built.
 */
#include "core/localization/Localization.h"
#include "core/ui/Kit.h"
#include "data/GameDataManager.h"
#include "progression/challenge/ChallengeBudgetPanel.h"
#include "progression/challenge/ChallengeManager.h"
#include "progression/research/ResearchCategory.h"
#include "progression/research/ResearchComponentInfo.h"
#include "progression/research/ResearchObjectChallenge.h"
#include "progression/research/ResearchObjectUIEmpty.h"
#include "progression/research/ResearchTreeManager.h"
#include "progression/research/UILine.h"
#include "progression/tutorial/HighlightsManager.h"
#include "tests/support/HomeTest.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

using testing::ElementsAre;

// The ballistic column: a chain up to level 5, then a fork of two that joins again.
constexpr int Autocannon = 101;
constexpr int Minigun = 102;
constexpr int AutocannonII = 103;
constexpr int Railgun = 104;
constexpr int MassDriver = 105;
constexpr int MinigunII = 106;
constexpr int RailgunII = 107;
constexpr int AutocannonIII = 108;

class Research : public HomeTest {
protected:
    void Open(int level, int coins, const char* scene = SceneNames::Research) {
        Records().PlayerDataPublic->Level = level;
        Player().SetCoins(coins);
        Save();
        Engine::Scenes::Get().LoadNow(scene);
        Game().Step(3);
    }

    // The result of the search is used without a check, so the ID has to belong to an object on
    // the loaded screen.
    static ResearchObjectUI& ObjectOf(int id) {
        const auto objects = All<ResearchObjectUI>();
        return **std::ranges::find(objects, id, [](auto* object) { return object->ResearchObjectData->ID; });
    }

    // Joins the names of all looks that are active, so comparing with a single name also proves
    // that the other two are hidden. Two at once would give something like "BoughtBuyable".
    static std::string LookOf(int id) {
        std::string shown;
        for (const char* look : {"Bought", "Buyable", "Locked"}) {
            shown += ObjectOf(id).GetObject().FindDescendant(look)->IsActive() ? look : "";
        }
        return shown;
    }

    static std::string PriceOf(int id) {
        return ObjectOf(id).GetObject().FindDescendant("Price")->Get<Engine::Text>()->GetText();
    }

    /// Whether each line that leads on from the object is lit.
    static std::vector<bool> LinesAfter(const ResearchTreeObject& object) {
        // NextObject mixes lines with the objects they lead to; the cast keeps the lines. The
        // order is kept too, so a fork yields one entry for each branch.
        std::vector<bool> lit;
        for (const auto& next : object.NextObject) {
            if (dynamic_cast<UILine*>(next.Get()) != nullptr) {
                lit.push_back(next->GetObject().GetInChildren<Engine::Graphic>()->Color == Theme::Cyan);
            }
        }
        return lit;
    }

    // Gives write access to the loaded component data. Changes must come before Open, because the
    // tree is built from them.
    static ShipComponentData& Edit(int id) {
        return *std::ranges::find(GameDataManager::Instance->ShipComponents, id, &ShipComponentData::ID);
    }
};

TEST_F(Research, APurchaseOpensWhatFollowsUpToThePlayersLevel) {
    Open(3, 1000);
    // The extra parentheses keep the commas within the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((std::array{LookOf(Autocannon), LookOf(Minigun), LookOf(AutocannonII)}),
                ElementsAre("Bought", "Buyable", "Locked"));
    EXPECT_THAT(LinesAfter(ObjectOf(Minigun)), ElementsAre(false));
    EXPECT_FLOAT_EQ(ResearchTreeManager::Instance->GetLevelLine().Position().y,
                    ObjectOf(AutocannonII).GetTransform().Position().y);
    Play("tap \"Autocannon II\"\n wait 0.5\n expect-no Unlock\n tap ResearchInfo/Close");

    const int researched = Records().GetStat("TechUnlocked");
    // Buying Minigun must make Autocannon II buyable without reloading the scene. Of 1000 coins,
    // 300 and 500 are spent and 200 remain. Railgun stays locked although what precedes it is now
    // bought, since the player is only at level 3.
    Play("tap Minigun\n expect-text 300 Unlock/Price\n tap Unlock\n tap \"Autocannon II\"\n tap Unlock");
    EXPECT_EQ(StoredCoins(), 1000 - 300 - 500);
    EXPECT_THAT(Stored<PlayerData>("PlayerData").UnlockedResearchID, testing::IsSupersetOf({Minigun, AutocannonII}));
    EXPECT_THAT((std::array{LookOf(Minigun), LookOf(AutocannonII), LookOf(Railgun)}),
                ElementsAre("Bought", "Bought", "Locked"));
    EXPECT_THAT(LinesAfter(ObjectOf(Minigun)), ElementsAre(true));
    EXPECT_EQ(Records().GetStat("TechUnlocked"), researched + 2);
    EXPECT_TRUE(HighlightsManager::Instance->Subscribed("Minigun"));
    EXPECT_TRUE(HighlightsManager::Instance->Subscribed("Ballistic Weapons"));
}

TEST_F(Research, TheInfoNamesTheKindInThePlayersLanguage) {
    Localization::SetLanguage("DE");
    Open(3, 1000);
    Play("tap Minigun");
    EXPECT_EQ(TextOf("ResearchInfo/Type"), "BALLISTISCHE WAFFEN");
    Localization::SetLanguage("EN");
}

TEST_F(Research, ARefusalOffersTheShopAndChangesNothing) {
    // Minigun costs 300, so the player is one coin short.
    Open(2, 299);
    Play("tap Minigun\n tap Unlock\n wait-text \"Visit the shop\"\n wait 0.5\n expect-no ResearchInfo");
    EXPECT_EQ(LookOf(Minigun), "Buyable");
    EXPECT_EQ(StoredCoins(), 299);
}

TEST_F(Research, TheBlockerGoesHoweverTheCallEnds) {
    Open(2, 1000);
    Play("expect-error \"The backend refuses\"\n backend slow 1\n tap Minigun\n tap Unlock");
    EXPECT_TRUE(Shows("Blocker"));
    Play("backend up\n wait-for Minigun/Bought\n backend refuse\n tap \"Plasma Cannon\"\n tap Unlock");
    Drain();
    EXPECT_FALSE(Shows("Blocker")) << "after an error";

    Backend().Up();
    // Railgun is locked at this point, so the panel is driven directly instead of by taps. The
    // purchase ends without doing anything, and the blocker must go in that case too. The 700
    // coins are what Minigun left of 1000.
    ResearchComponentInfo::Instance->Open(ObjectOf(Railgun));
    ResearchComponentInfo::Instance->Button_Unlock();
    EXPECT_FALSE(Shows("Blocker")) << "after a purchase that does nothing";
    EXPECT_EQ(StoredCoins(), 700);
}

TEST_F(Research, APurchaseOutlastsTheScreen) {
    Open(2, 1000);
    Play("backend slow 1\n tap Minigun\n tap Unlock");
    GoHome();
    Drain();
    EXPECT_TRUE(Player().HasResearch(Minigun));
}

TEST_F(Research, RowsForkJoinAndWaitForALaterLevel) {
    // Autocannon now leads straight to Autocannon II, passing over level 2. The column must fill
    // the gap with an empty object of level 2 that carries the connection on, and its line is lit
    // because Autocannon is owned.
    Edit(Autocannon).Unlocks = {&Edit(AutocannonII)};
    Open(20, 0);
    const ResearchTreeObject& placeholder = *ObjectOf(Autocannon).NextObject.front();
    ASSERT_NE(dynamic_cast<const ResearchObjectUIEmpty*>(&placeholder), nullptr);
    EXPECT_EQ(placeholder.Level, 2);
    EXPECT_EQ(placeholder.NextObject.front().Get(), &ObjectOf(AutocannonII));
    EXPECT_THAT(LinesAfter(placeholder), ElementsAre(true));

    EXPECT_THAT(LinesAfter(ObjectOf(MassDriver)), ElementsAre(false, false));
    for (const int side : {MinigunII, RailgunII}) {
        EXPECT_EQ(ObjectOf(side).NextObject.front().Get(), &ObjectOf(AutocannonIII));
    }
    // Beyond the last row the marker stays on that.
    const auto objects = All<ResearchObjectUI>();
    // Finds an object of the highest level. Level 20 lies beyond it, so the marker has to stop at
    // its height.
    const auto* last = *std::ranges::max_element(objects, {}, &ResearchObjectUI::Level);
    EXPECT_FLOAT_EQ(ResearchTreeManager::Instance->GetLevelLine().Position().y, last->GetTransform().Position().y);
}

TEST_F(Research, ALineSpansItsTwoPoints) {
    Open(1, 0);
    UILine& line = *All<UILine>().front();
    // The points differ by 30 and 40, which makes a stroke 50 long.
    line.SetScreenPoints({10, 20}, {40, 60});
    EXPECT_EQ(Engine::RectOf(*line.GetObject().FindDescendant("Stroke")).Size(), Vector2(50.0f, line.Thickness));
}

TEST_F(Research, AColumnThatNeverEndsIsCutOff) {
    // Autocannon II normally sits on level 3. Putting it back on level 1 keeps the column from
    // reaching its end, and building it must stop with an error that names the column. The
    // expected error is announced before Open because it is raised while the scene loads.
    Edit(AutocannonII).Level = 1;
    Play("expect-error \"Ballistic Weapons is the problem\"");
    Open(1, 0);
}

class ChallengeResearch : public Research {
protected:
    // The fleet scene is registered with an empty builder, so Next can switch to it without
    // constructing it. The 77 coins are there to show later that the player's own money is not
    // used. Requests are cleared last, leaving only those caused by the test itself.
    void Answer(int budget) {
        Engine::Scenes::Get().Register(SceneNames::FleetEditChallenge, [] {});
        Data().ChallengeData = std::make_shared<ChallengeData>();
        Data().ChallengeData->IsChallenger = true;
        Data().ChallengeData->ChallengeRequestData.ResearchBudget = budget;
        Data().ChallengeData->ChallengeRequestData.ShipsBudget = 5000;
        Open(1, 77, SceneNames::ResearchChallenge);
        ChallengeBudgetPanel::Instance->Button_Close();
        Backend().Requests.clear();
    }

    static int Budget() { return ChallengeManager::Instance->ResearchBudget; }
    static void Click(int id) { ObjectOf(id).OnPointerClick({}); }
};

TEST_F(ChallengeResearch, BuysAllBelowAndSellsAllAbove) {
    Answer(800);
    // In a challenge the price includes everything still to be bought below: 300 for Minigun plus
    // 500 gives 800. The next sum, 5100, has one price for each level from 2 to 7, so only one
    // side of the fork is paid for.
    EXPECT_EQ(PriceOf(AutocannonII), "800");
    EXPECT_EQ(PriceOf(AutocannonIII), std::to_string(300 + 500 + 700 + 950 + 1200 + 1450));
    Play("tap \"Autocannon II\"");
    EXPECT_EQ(Budget(), 0);
    EXPECT_EQ(LookOf(Minigun), "Bought");
    EXPECT_EQ(PriceOf(Railgun), "700");

    Play("tap Autocannon\n drag Minigun Railgun");
    EXPECT_EQ(Budget(), 0) << "neither a drag nor the root sells";
    // Selling Minigun also sells Autocannon II above it, so the full 800 comes back. Autocannon II
    // then shows as buyable although Minigun is no longer owned, because its price covers both.
    Play("tap Minigun");
    EXPECT_EQ(Budget(), 800);
    EXPECT_EQ(LookOf(AutocannonII), "Buyable");
    EXPECT_THAT(LinesAfter(ObjectOf(Minigun)), ElementsAre(false));

    Play("tap Minigun/Info\n expect-no Unlock\n tap ResearchInfo/Close\n wait 0.5");
    // Railgun would now cost 300 + 500 + 700 = 1500, more than the 800 available.
    Click(Railgun);
    Play("wait-text \"Not enough currency.\"");
    EXPECT_EQ(Budget(), 800);
    EXPECT_FALSE(Player().HasResearch(Minigun));
    EXPECT_EQ(Player().Coins, 77);
    EXPECT_TRUE(Backend().Requests.empty());
}

TEST_F(ChallengeResearch, NoOrderOfTapsEarnsMoney) {
    constexpr int Rich = 1'000'000;
    constexpr int TapsPerColumn = 60;
    Answer(Rich);
    for (const ResearchCategory* column : All<ResearchCategory>()) {
        const auto& objects = column->ResearchObjectUIs;
        for (int tap = 0; tap < TapsPerColumn; ++tap) {
            objects[Engine::Random().Range(0, static_cast<int>(objects.size()))]->OnPointerClick({});
        }
        // Index 0 is the root, which cannot be sold. Selling the object after it takes along
        // everything above, so the column is empty again and the budget must be exactly what it
        // was, whatever the random taps did.
        if (objects[1]->IsBought()) {
            objects[1]->OnPointerClick({});
        }
        EXPECT_EQ(Budget(), Rich) << column->ResearchCateroryData->Name;
    }
}

TEST_F(ChallengeResearch, NextFitsTheHullsWithWhatIsLeftAndStripsWhatWasSold) {
    Answer(5000);
    Click(AutocannonII);
    // The ship is a copy of the template, so filling its slots leaves the shared content
    // unchanged.
    const auto ship = std::make_shared<PlayerShipData>(*GameDataManager::Instance->FindTemplate("Kestrel"));
    ship->AssignedComponentIntegerIDs[0] = Minigun;
    ship->AssignedComponentIntegerIDs[1] = AutocannonII;
    Data().ChallengePlayerData->PlayerDataPublic->PlayerShips = {ship};
    const auto fleet = Data().ChallengePlayerData->PlayerDataPublic->PlayerFleeets.front();
    fleet->ShipsList = {{Vector3(0.5f), ship->UniqueID}};
    // This second click sells Autocannon II again and keeps Minigun. The ship still carries both,
    // and Next has to empty the slot of the one that was sold.
    Click(AutocannonII);

    Play("tap Next\n wait-scene FleetEditScene_Challenge");
    EXPECT_EQ(ship->AssignedComponentIntegerIDs[0], Minigun);
    EXPECT_EQ(ship->AssignedComponentIntegerIDs[1], EmptySlot);
    // The fleet handed on for editing must be a separate object with equal content, hence one
    // check on the pointer and one on the JSON text.
    EXPECT_NE(Data().FleetEditConfigurationData, fleet);
    EXPECT_EQ(Base::ToJsonText(*Data().FleetEditConfigurationData), Base::ToJsonText(*fleet));
    const auto& hulls = ChallengeManager::Instance->ShipTemplates;
    ASSERT_EQ(hulls.size(), GameDataManager::Instance->ShipTemplates.size());
    EXPECT_EQ(hulls.back()->ShipLevel, 4);
    EXPECT_THAT(hulls.back()->ComponentIDs(), testing::Contains(Minigun));
    EXPECT_THAT(hulls.back()->ComponentIDs(), testing::Not(testing::Contains(AutocannonII)));
}

TEST_F(Research, ALineSpansTwoAnchoredPositions) {
    UILine& line = UILine::Build(Kit::Box(Kit::Screen("Screen"), "Line").GetObject());
    // The points lie straight above each other, so the length is 50 and the turn 90 degrees, a
    // direction in which the horizontal difference is 0.
    line.SetScreenPoints({10, 20}, {10, 70});
    const Engine::Object& stroke = *line.GetObject().FindDescendant("Stroke");
    EXPECT_FLOAT_EQ(stroke.Get<Engine::RectTransform>()->Width(), 50.0f);
    EXPECT_NEAR(stroke.GetTransform().EulerAngles().z, 90.0f, 0.01f);
}

} // namespace
} // namespace Quorvex
