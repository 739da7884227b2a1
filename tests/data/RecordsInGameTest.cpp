/*
 * Checks the records together with a running game: levels, spending, names, editing and validating
 * ships, research, old saves and the lists read at the start. The records report to the rest of
 * the game through links, which are events or replaceable functions. Listen turns the raises of an
 * event into lines in `Calls`, so a test can compare their order and arguments. Tests of what is
 * read at the start first prepare files or content and then call RunFrames.
 */
#include "base/Guid.h"
#include "base/Log.h"
#include "core/GameLinks.h"
#include "core/localization/Localization.h"
#include "data/PrefsManager.h"
#include "data/ReferenceHolder.h"
#include "data/ScriptVersionConvertor.h"
#include "engine/ui/Sprite.h"
#include "platform/DataFolder.h"
#include "tests/support/RecordsTest.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

using testing::ElementsAre;

// IDs from the shipped catalogue, which FindComponent resolves; they have to change along with it.
constexpr int Autocannon = 101;
constexpr int Minigun = 102;
constexpr int FissionReactor = 701;

class RecordsInGame : public RecordsTest {
protected:
    /// Logs each raise of a link to `Calls`.
    template <class... Args>
    void Listen(Engine::Event<Args...>& link, std::string name) {
        // The fold appends each argument after a space, so a raise with 2 and 300 under the name
        // "log" adds "log 2 300", and one without arguments adds the name alone. The name is
        // captured by value because the listener outlives this call.
        link.AddUnowned([this, name](Args... args) { Calls.push_back((name + ... + fmt::format(" {}", args))); });
    }

    // The lists of names and the cached opponents aren't read when the fixture is built but in the
    // first frames. Two short ones, each followed by Settle, are enough for that.
    static void RunFrames() {
        for (int frame = 0; frame < 2; ++frame) {
            Engine::World::Current().Step(0.02f);
            Engine::World::Current().Settle();
        }
    }

    std::vector<std::string> Calls;
};

TEST_F(RecordsInGame, ExperienceRaisesSeveralLevelsAtOnceAndStopsAtTheLast) {
    GameLinks& links = GameLinks::Get();
    // The last number of a row is the experience at which its level is reached.
    Tables().LevelExperience = {{1, 0, 0}, {2, 0, 100}, {3, 0, 300}, {4, 0, 900}};
    Listen(links.CompleteTutorialTask, "complete");
    Listen(links.StartTutorialTask, "start");
    Listen(links.ActivateHighlight, "badge");
    Listen(links.LogLevelUp, "log");
    Listen(links.UpdatePlayerStatistics, "statistic");

    // One point short of level 2, so nothing may be raised yet.
    Private().SetExperience(99);
    EXPECT_FALSE(PrefsManager::GetLevelUpFlag());
    Private().SetExperience(300);
    // 300 passes 100 and meets 300 exactly, so levels 2 and 3 are both gained, each with its own
    // tasks and log line in ascending order. The statistic follows once, with the final level.
    EXPECT_THAT(Calls, ElementsAre("complete LevelUp_lvl2", "start ResearchMenu", "log 2 300", "complete LevelUp_lvl3",
                                   "start MapMenu", "badge ResearchTab", "log 3 300", "statistic Level 3"));
    EXPECT_TRUE(PrefsManager::GetLevelUpFlag());

    PrefsManager::SetLevelUpFlag(false);
    // When the screen reports that it opened, the flag stays clear; without a screen, as above, it
    // is set.
    links.OpenLevelUpScreen = [] { return true; };
    // Far beyond the last threshold of 900, yet the level stops at the last row.
    Private().SetExperience(1'000'000);
    EXPECT_EQ(Public().Level, 4);
    EXPECT_FALSE(PrefsManager::GetLevelUpFlag());
}

TEST_F(RecordsInGame, SpendsNoMoreThanTheBalance) {
    Private().Coins = 50;
    Listen(GameLinks::Get().RefreshCurrencies, "refresh");
    EXPECT_FALSE(Private().TrySpendCurrency(CurrencyType::Coins, 51));
    EXPECT_FALSE(Private().TrySpendCurrency(CurrencyType::Gems, 1));
    EXPECT_TRUE(Private().TrySpendCurrency(CurrencyType::Coins, 50));
    EXPECT_EQ(Private().Coins, 0);
    // The two refusals raise nothing; the one refresh comes from the payment that used up the
    // balance exactly.
    EXPECT_THAT(Calls, ElementsAre("refresh"));
}

TEST_F(RecordsInGame, CountsJourneyElementsAndReusesTheLeaderboardPosition) {
    Listen(GameLinks::Get().LogJourneyMissions, "journey");
    Records().UpdateJourney("Rim", false);
    // The same name continues the existing entry, so the count rises to 2 and the picked-up reward
    // is noted there.
    Records().UpdateJourney("Rim", true);
    EXPECT_THAT(Calls, ElementsAre("journey Rim 1", "journey Rim 2"));
    EXPECT_TRUE(Records().JourneySaveDatas.at(0).MainRewardPickedUp);

    int fetches = 0;
    // Answers count from 0 and are passed on one higher. The first answer, 0, serves both early
    // requests as 1; after 121 seconds it is too old, and the second fetch gives 2.
    GameLinks::Get().GetOwnLeaderboardPosition.AddUnowned([&](const auto& onFound) { onFound(fetches++); });
    std::vector<int> positions;
    const auto ask = [&] { Records().GetLeaderboardPosition([&](int position) { positions.push_back(position); }); };
    ask();
    ask();
    Play("clock +121");
    ask();
    EXPECT_THAT(positions, ElementsAre(1, 1, 2));
}

TEST_F(RecordsInGame, NamesNewBuildsAndFleets) {
    Public().PlayerName = "Ada";
    AddToFleet(Starter());
    AddToFleet(Content().ShipTemplates.back().Data);
    const auto second = AddToFleet(Starter());
    // The number counts builds of the same hull, so the other hull added in between doesn't make
    // this one MK3.
    EXPECT_EQ(second->Name, "Corvette MK2");
    EXPECT_TRUE(Base::IsGuid(second->UniqueID));
    EXPECT_EQ(Public().PlayerFleeets[0]->FleetName, "Ada's Fleet ");
    // This fleet isn't added to the player's, so the next one made this way is numbered 1 again.
    EXPECT_EQ(FleetConfigurationData(true).FleetName, "Ada's Fleet 1");

    // A name is given once, in the player's language, and then kept.
    Localization::SetLanguage("DE");
    EXPECT_EQ(AddToFleet(Starter())->Name, "Korvette MK3");
    EXPECT_EQ(FleetConfigurationData(true).FleetName, "Flotte von Ada 1");
    EXPECT_EQ(second->Name, "Corvette MK2");
    // The language is shared by the whole process, so it is set back for the tests that follow.
    Localization::SetLanguage("EN");
}

TEST_F(RecordsInGame, EditsReachABuildOnlyWhenApplied) {
    const auto build = AddToFleet(Starter());
    auto ship = build->ToShipData();
    // The ship data is a working copy: edits to it leave the build alone until ApplyChanges.
    ship->Fields[0].SetAssignedComponentData(Content().FindComponent(Autocannon));
    const ShipComponentData lookAlike = *Content().FindComponent(Autocannon);
    // A field takes only the catalogue's own object. This copy has the same ID but another
    // address, so the slot stays empty.
    ship->Fields[1].SetAssignedComponentData(&lookAlike);
    ship->ShipLevel = 2;
    EXPECT_EQ(build->AssignedComponentIntegerIDs[0], EmptySlot);

    // Takes no argument, because the build remembers the ship data it handed out and reads the
    // edits from there.
    build->ApplyChanges();
    ship = build->ToShipData();
    EXPECT_EQ(ship->Fields[0].AssignedComponentData()->ID, Autocannon);
    EXPECT_EQ(ship->Fields[1].AssignedComponentDataIntegerID, EmptySlot);
    EXPECT_EQ(ship->ShipLevel, 2);
    EXPECT_EQ(ship->PlayerShipID, build->UniqueID);
    // The hull's template must not change with the build, since further ships are made from it.
    EXPECT_EQ(Starter().Fields[0].AssignedComponentDataIntegerID, EmptySlot);

    // A list that no longer matches the number of fields isn't applied in part: all slots come out
    // empty.
    build->AssignedComponentIntegerIDs.pop_back();
    EXPECT_THAT(build->ToShipData()->ComponentIDs(), testing::Each(EmptySlot));
}

TEST_F(RecordsInGame, AnOpponentIsValidUpToItsLimits) {
    Public().PlayfabID = "A1";
    const auto build = AddToFleet(Starter());
    build->AssignedComponentIntegerIDs[0] = Autocannon;
    build->AssignedComponentIntegerIDs[3] = FissionReactor;
    const auto mass = [](int id) { return Content().FindComponent(id)->GetStat(Stats::MassUsage); };
    // The limits are set to what this build needs: exactly its command points, and one unit more
    // than its mass, shared out over the slots. A second reactor therefore breaks the mass limit.
    Tables().CommandPointsList = {build->CommandPoints()};
    Tables().ShipUpgradeStats[0].SlotMass = (mass(Autocannon) + mass(FissionReactor) + 1) / Starter().Fields.size();
    // Stops here if the build is refused, since the faults below prove something only when they
    // start from a valid player.
    ASSERT_TRUE(Public().IsValid());

    using Spoil = void (*)(PlayerDataPublic&, PlayerShipData&);
    const std::pair<const char*, Spoil> faults[] = {
        {"no id", [](auto& player, auto&) { player.PlayfabID.clear(); }},
        {"no fleet", [](auto& player, auto&) { player.PlayerFleeets.clear(); }},
        {"missing ship", [](auto&, auto& ship) { ship.UniqueID = "other"; }},
        {"unknown hull", [](auto&, auto& ship) { ship.TemplateID = "Raft"; }},
        {"fighter", [](auto&, auto& ship) { ship.TemplateID = "Fighter"; }},
        {"level too high", [](auto&, auto& ship) { ship.ShipLevel = 99; }},
        {"negative level", [](auto&, auto& ship) { ship.ShipLevel = -1; }},
        {"no power", [](auto&, auto& ship) { ship.AssignedComponentIntegerIDs[3] = EmptySlot; }},
        {"too heavy", [](auto&, auto& ship) { ship.AssignedComponentIntegerIDs[4] = FissionReactor; }},
        {"command points", [](auto&, auto& ship) { ship.AssignedComponentIntegerIDs.push_back(EmptySlot); }},
    };
    for (const auto& [name, spoil] : faults) {
        // Each fault spoils its own copy. The clone has to copy the ships too, or the first fault
        // would carry over to the following cases and to the player checked after the loop.
        const auto opponent = Public().Clone();
        spoil(*opponent, *opponent->PlayerShips[0]);
        EXPECT_FALSE(opponent->IsValid()) << name;
    }
    EXPECT_TRUE(Public().IsValid());

    // Raises only the level at which the hull unlocks, so a valid build is refused because its
    // owner's level is too low.
    std::ranges::find(Tables().TemplateShipStats, build->TemplateID, &TemplateShipStatsData::TemplateID)->LevelUnlock =
        2;
    EXPECT_FALSE(Public().IsValid());
}

TEST_F(RecordsInGame, ResearchNeedsTheLevelAndItsPrerequisites) {
    ShipComponentData joint{.Level = 5};
    joint.Requires = {Content().FindComponent(Autocannon), Content().FindComponent(Minigun)};
    Public().Level = 5;
    EXPECT_FALSE(joint.IsResearchUnlocked());
    // One of the two prerequisites is enough unless RequiresAllToUnlock is set, which is why the
    // same purchase fails the last check.
    joint.Requires[1]->OnBuy();
    EXPECT_TRUE(joint.IsResearchUnlocked());
    // Takes the level from the argument instead of the player: 4 is below the 5 needed, although a
    // prerequisite is owned.
    EXPECT_FALSE(joint.IsResearchUnlocked(4, Private()));
    joint.RequiresAllToUnlock = true;
    EXPECT_FALSE(joint.IsResearchUnlocked());

    Tables().LevelToResearchPriceData = {10, 20, 30};
    // Level n takes entry n - 1, so the Minigun's level 2 costs 20. Level 5 is past the end of the
    // table and takes the last price.
    EXPECT_EQ(joint.GetPrice(), 30);
    EXPECT_EQ(joint.Requires[1]->GetPrice(), 20);
}

TEST_F(RecordsInGame, ConvertsASaveOfVersionZero) {
    Listen(GameLinks::Get().UpdateDataAfterLogin, "write back");
    const char* json =
        R"({"Coins": 7, "UnlockedResearchID": [5], "UnlockedResearch": ["Minigun", "minigun", "Autocannon"]})";
    const char* jsonPublic = R"({"PlayerShips": [{"AssignedComponentsIDs": ["Gone", "Autocannon", null]},
        {"AssignedComponentsIDs": ["Autocannon"], "AssignedComponentIntegerIDs": [102]}]})";

    // From version 1 on the record is read as it stands: the ID 5 stays and the lists of names
    // aren't converted.
    EXPECT_THAT(ScriptVersionConvertor::PlayerDataConvertor(json, 1)->UnlockedResearchID, ElementsAre(5));
    EXPECT_TRUE(ScriptVersionConvertor::PlayerDataPublicConvertor(jsonPublic, 1)
                    ->PlayerShips[0]
                    ->AssignedComponentIntegerIDs.empty());
    EXPECT_FALSE(ScriptVersionConvertor::PlayerDataConvertor("{\"Coins\":", 0));
    EXPECT_TRUE(Calls.empty());

    const PlayerData player = *ScriptVersionConvertor::PlayerDataConvertor(json, 0);
    EXPECT_EQ(player.Coins, 7);
    // Three names give two IDs, which replace the stored 5 instead of joining it.
    EXPECT_THAT(player.UnlockedResearchID, ElementsAre(Minigun, Autocannon));
    const PlayerDataPublic fleet = *ScriptVersionConvertor::PlayerDataPublicConvertor(jsonPublic, 0);
    // The position of an ID is its slot, so an unknown name and a null become empty slots; leaving
    // them out would move the Autocannon.
    EXPECT_THAT(fleet.PlayerShips[0]->AssignedComponentIntegerIDs, ElementsAre(EmptySlot, Autocannon, EmptySlot));
    // A ship that already has integer IDs keeps them, even where its names say something else.
    EXPECT_THAT(fleet.PlayerShips[1]->AssignedComponentIntegerIDs, ElementsAre(Minigun));
    // One for each successful conversion; the broken text and the reads as version 1 raised
    // nothing.
    EXPECT_EQ(Calls.size(), 2u);
}

TEST_F(RecordsInGame, StartReadsTheNamesThePastOpponentsAndTheStreak) {
    const auto& folder = Engine::Service<Platform::DataFolder>();
    // Has to be written before the first frames, which read it. With 29 entries the list is one
    // short of full.
    ASSERT_TRUE(folder.Write("/opCache.dat", Base::ToJsonText(std::vector<std::string>(29, "old"))));
    PrefsManager::SetConsecutiveWins(4);
    Content().ShipNameJsonFile = "[\"Only\"]";
    RunFrames();
    EXPECT_GE(Content().Usernames.size(), 200u);
    EXPECT_THAT(Content().ShipNames, ElementsAre("Only"));
    EXPECT_EQ(Content().ConsecutiveWins, 4);

    Content().AddPastOpponent("thirtieth");
    EXPECT_EQ(Content().PastOpponents.size(), 30u);
    // The list holds 30 opponents. The next one doesn't push out the oldest but starts the list
    // again, and the file is rewritten at once.
    Content().AddPastOpponent("new");
    EXPECT_EQ(*folder.Read("/opCache.dat"), R"(["new"])");
}

TEST_F(RecordsInGame, AListOfNamesThatDoesNotParseStaysEmpty) {
    Game().Errors().Announce("list of names cannot be read", true);
    // The missing comma makes this list unreadable. Its fault stays with it, and the ship names
    // are still loaded.
    Content().NamesJsonFile = R"(["Ada" "Bo"])";
    RunFrames();
    EXPECT_TRUE(Content().Usernames.empty());
    EXPECT_FALSE(Content().ShipNames.empty());
}

TEST_F(RecordsInGame, ConfigurationHoldersGiveTheFirstMatchAndCanBePrinted) {
    const auto config = Base::FromJsonText<ValueConfig>(R"({"Datas":[{"ID":"a","Value":1},{"ID":"a","Value":2}]})");
    EXPECT_EQ(config->GetValue("a", 9), 1);
    // IDs are compared with regard to case, so "A" finds nothing and the fallback 9 is returned.
    EXPECT_EQ(config->GetValue("A", 9), 9);

    auto& references = Engine::Object::Create("References").Add<ReferenceHolder>();
    references.BotShipsHolders = Content().BotShipsHolders;
    references.BotFleets = Content().BotFleets;
    // Receives log lines for as long as it exists, so it is created just before the two prints.
    const Base::Log::Subscription listener([this](auto, std::string_view line) { Calls.emplace_back(line); });
    references.BotShipsHolders[0].PrintJSON();
    references.BotFleets[0].PrintJSON();
    // Each holder prints the data it holds as one line of JSON, without anything of the holder
    // itself.
    EXPECT_THAT(Calls, ElementsAre(Base::ToJsonText(Content().BotShips[0]),
                                   Base::ToJsonText(Content().BotFleets[0].fleetConfiguration)));
}

TEST_F(RecordsInGame, EverySharedPictureLoads) {
    // Only names of pictures are gathered here, so a misspelt one in the content shows up when it
    // is loaded below. The first flag stands for the others.
    std::vector<std::string> ids{Content().CoinImage,   Content().CrystalImage,    Content().SkipAdsImage,
                                 Content().EnergyImage, Content().ExperienceImage, Content().Flags.front().Sprite};
    std::ranges::transform(Content().StatDatas, std::back_inserter(ids), &StatData::Icon);
    std::ranges::transform(Content().Avatars, std::back_inserter(ids), &AvatarData::Sprite);
    for (const std::string& id : ids) {
        EXPECT_TRUE(GameDataManager::GetReference<const Engine::Sprite>(nullptr, id)) << id;
    }
}

} // namespace
} // namespace Quorvex
