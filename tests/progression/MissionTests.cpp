/*
 * Loads the missions scene for a chosen player level and saved progress, then checks which journey
 * and panel it shows and how collecting a reward changes the stored progress. Most tests go
 * through the fixture's Open, which fills the player's records before the scene loads, and then
 * read JournyElement::CurrentActive and MissionSceneSegments::CurrentActive. Slow or refusing
 * backend settings let some tests look at a collect that is pending or has failed. The last two
 * tests examine journey content without opening the screen.
 */
#include "app/Wiring.h"
#include "base/Files.h"
#include "core/localization/Localization.h"
#include "core/localization/LocalizationTable.h"
#include "data/GameDataManager.h"
#include "data/records/ContentReader.h"
#include "data/records/JournyData.h"
#include "progression/missions/JourneyContent.h"
#include "progression/missions/JournyElement.h"
#include "progression/missions/MissionSceneManager.h"
#include "progression/missions/panels/MissionMainRewardSegment.h"
#include "progression/missions/panels/MissionRewardSegment.h"
#include "progression/missions/path/MissionProgressElement.h"
#include "tests/support/HomeTest.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Quorvex {
namespace {

using enum MissionElementState;

class Missions : public HomeTest {
protected:
    static const JournyData& Journey(std::size_t index) { return *GameDataManager::Instance->Journies.at(index); }
    static MissionSceneManager& Screen() { return *MissionSceneManager::Instance; }

    // Level and progress must be in the records before LoadNow, as the screen chooses its journey
    // and panel from them. The whole list of saved journeys is replaced, so the default argument
    // means no progress at all.
    void Open(int level, std::vector<JourneySaveData> progress = {}) {
        Records().PlayerDataPublic->Level = level;
        Records().JourneySaveDatas = std::move(progress);
        Engine::Scenes::Get().LoadNow(SceneNames::Missions);
        Game().Wait(0.4f);
    }

    static std::vector<MissionElementState> States() {
        std::vector<MissionElementState> states;
        for (const auto& node : JournyElement::CurrentActive->ProgressElementList) {
            states.push_back(node->CurrentState);
        }
        return states;
    }
};

TEST_F(Missions, OpenOnWhateverComesNext) {
    // Progress holds a journey's name, its number of completed elements and whether the main
    // reward was taken. The first journey has 8 nodes: with 2 completed, index 2 is next and is a
    // reward; with 8, the main reward is left. Once that is taken, level 6 is enough for journey
    // 1, while at level 3 the screen opens on row 4, locked.
    const struct {
        int Level;
        JourneySaveData Progress;
        std::size_t Row;
        const char* Panel;
    } cases[] = {
        {3, {}, 0, "BattleSegment"},
        {3, {Journey(0).Name, 2}, 0, "RewardSegment"},
        {3, {Journey(0).Name, 8}, 0, "MainRewardSegment"},
        {6, {Journey(0).Name, 9, true}, 1, "BattleSegment"},
        {3, {Journey(0).Name, 9, true}, 4, "LockedSegment"},
    };
    for (const auto& [level, progress, row, panel] : cases) {
        Open(level, {progress});
        EXPECT_EQ(JournyElement::CurrentActive->JournyData.get(), &Journey(row)) << panel;
        EXPECT_EQ(MissionSceneSegments::CurrentActive->GetObject().Name(), panel);
    }
    EXPECT_THAT(States(), testing::Each(Locked));
}

TEST_F(Missions, ALockedJourneyNamesItsLevelInTheOrderOfEachLanguage) {
    const std::pair<const char*, const char*> forms[] = {
        {"EN", "UNLOCKS AT LEVEL {}"}, {"DE", "FREI AB STUFE {}"}, {"JP", "レベル{}で解放"}};
    for (const auto& [language, form] : forms) {
        Localization::SetLanguage(language);
        Open(3, {{Journey(0).Name, 9, true}});
        const int level = JournyElement::CurrentActive->JournyData->RequiredLevel;
        // The placeholder ends the English and German forms but sits inside the Japanese one, so a
        // label made of a prefix plus a number would fail here.
        Play(fmt::format("expect-text \"{}\"", fmt::format(fmt::runtime(form), level)));
    }
    Localization::SetLanguage("EN");
}

TEST_F(Missions, OnlyTheCurrentNodeHasAButton) {
    Open(3, {{Journey(0).Name, 3}});
    EXPECT_THAT(States(), testing::ElementsAre(Passed, Passed, Passed, Active, Locked, Locked, Locked, Locked));
    EXPECT_TRUE(Shows("MissionBattleButton"));
    Play("tap MissionNode#1\n expect-text \"Mission won\"\n expect-no MissionBattleButton");
    Play("tap RewardNode#1\n expect-text Collected\n expect-no CollectButton");
    Play("tap RewardNode#2\n expect-text Locked\n expect-no CollectButton");
}

TEST_F(Missions, ABattleNeedsValidShipsAndThenEnergy) {
    Player().SetEnergy(0);
    Save();
    Open(3);
    Play("tap MissionBattleButton\n tap EnergyBuyPanel/Close");

    // Energy is still 0, so getting the ship message instead of the energy panel shows that ships
    // are checked first. Clearing the requests limits the last check to this second tap.
    Records().PlayerDataPublic->PlayerShips.front()->TemplateID = "Raft";
    Backend().Requests.clear();
    Play("tap MissionBattleButton\n wait-text \"Some ships not valid!\"");
    EXPECT_TRUE(Backend().Requests.empty());
}

TEST_F(Missions, ASecondTapOnAWaitingCollectIsIgnored) {
    for (const int done : {2, 8}) {
        Open(3, {{Journey(0).Name, done}});
        const auto collect = [done] {
            done == 2 ? Screen().RewardSegment->Button_Collect() : Screen().MainRewardSegment->Button_Collect();
        };
        const DataHolder& tables = Data().DataHolder;
        // The expected rewards are worked out before collecting. The cast to a reference throws if
        // the element is not a reward, so a rearranged journey cannot pass unnoticed.
        const RewardList rewards =
            done == 2 ? dynamic_cast<const MissionReward&>(*Journey(0).MissionElements.at(done)).Rewards(tables)
                      : Journey(0).GetMissionRewards(tables);
        const int coins = StoredCoins();
        // The slow answer keeps the first collect pending for two steps, so the second call meets
        // it still waiting. Coins may grow by one bundle only, and the count by one: 2 to 3, or 8
        // to 9.
        Backend().Slow(1.0f);
        collect();
        Game().Step(2);
        collect();
        EXPECT_EQ(StoredCoins() - coins, BundleRewards(rewards).Coins);
        EXPECT_EQ(Records().JourneySaveDatas.at(0).ElementsCompleted, done + 1);
        Backend().Up();
    }
    // Collecting the main reward moves on to journey 1 even though level 3 leaves it locked,
    // whereas opening the screen afresh in that state shows row 4.
    EXPECT_EQ(JournyElement::CurrentActive->JournyData.get(), &Journey(1)) << "the first locked journey";
}

TEST_F(Missions, AfterTheMainRewardTheNextJourneyUnfolds) {
    const auto atTheEnd = [](std::size_t index, bool taken) {
        return JourneySaveData{Journey(index).Name, static_cast<int>(Journey(index).MissionElements.size()), taken};
    };
    // Each case has one main reward still to take. At level 9 journey 1 is then ready to play. In
    // the second case journey 1 is already done and level 6 is too low for journey 2. In the
    // third, journeys 3 and 4 are done as well, so the view ends on row 4 as completed.
    const struct {
        int Level;
        std::vector<JourneySaveData> Progress;
        std::size_t Row;
        const char* Panel;
    } cases[] = {
        {9, {atTheEnd(0, false)}, 1, "BattleSegment"},
        {6, {atTheEnd(0, false), atTheEnd(1, true)}, 2, "LockedSegment"},
        {17,
         {atTheEnd(0, true), atTheEnd(1, true), atTheEnd(2, false), atTheEnd(3, true), atTheEnd(4, true)},
         4,
         "CompletedSegment"},
    };
    for (const auto& [level, progress, row, panel] : cases) {
        Open(level, progress);
        ASSERT_EQ(MissionSceneSegments::CurrentActive->GetObject().Name(), "MainRewardSegment") << panel;
        Screen().MainRewardSegment->Button_Collect();
        Drain();
        EXPECT_EQ(JournyElement::CurrentActive->JournyData.get(), &Journey(row)) << panel;
        EXPECT_EQ(MissionSceneSegments::CurrentActive->GetObject().Name(), panel);
    }
}

TEST_F(Missions, AFailedCollectCanBeRepeatedAndOneThatOutlivesTheScreenStillCounts) {
    Open(3, {{Journey(0).Name, 2}});
    Game().Errors().Announce("", false);
    Backend().Refuse();
    Screen().RewardSegment->Button_Collect();
    Drain();
    EXPECT_EQ(Records().JourneySaveDatas.at(0).ElementsCompleted, 2);

    Backend().Slow(1.0f);
    Screen().RewardSegment->Button_Collect();
    // The screen goes away while the answer is outstanding, yet the count must reach 3, so
    // finishing a collect must not depend on the scene's objects.
    GoHome();
    Drain();
    EXPECT_EQ(Records().JourneySaveDatas.at(0).ElementsCompleted, 3);
}

TEST_F(Missions, AreTranslatedAndGrowHarder) {
    const LocalizationTable texts = LocalizationTable::Load((ContentFolder() / "texts").string());
    int earlierFinale = 0;
    for (const auto& journey : GameDataManager::Instance->Journies) {
        EXPECT_TRUE(texts.Contains(journey->Name)) << journey->Name;
        std::vector<int> sizes;
        for (const auto& node : journey->MissionElements) {
            if (const auto* mission = dynamic_cast<const MissionData*>(node.get())) {
                EXPECT_TRUE(texts.Contains(mission->Name) && texts.Contains(mission->Description)) << mission->Name;
                int& points = sizes.emplace_back();
                for (const auto& ship : mission->WorldData->PlayerDataPublic->PlayerShips) {
                    points += ship->CommandPoints();
                }
            }
        }
        EXPECT_EQ(sizes.back(), std::ranges::max(sizes)) << journey->Name;
        // The exchange returns the previous journey's last mission size and stores this one for
        // the next round. Equal sizes fail here, while the check above accepts ties within a
        // journey.
        EXPECT_GT(sizes.back(), std::exchange(earlierFinale, sizes.back())) << journey->Name;
    }
}

TEST_F(Missions, TheContentCheckNamesTheFaultyEntry) {
    const Base::Files::TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() + "/catalogue");
    ASSERT_TRUE(Base::Files::Write(folder.Path() + "/catalogue/journeys.json", R"([{"Name": "Detour", "Nodes": [
        {"TierID": 99, "Mission": {"Name": "Ambush", "AvatarID": "avatar_01", "Ships": [{"Hull": "Raft"}]}}]}])"));
    ContentReader reader(folder.Path());
    LoadJourneys(reader, *GameDataManager::Instance);
    EXPECT_THAT(reader.Outcome().Message(), testing::AllOf(testing::HasSubstr("Detour: there is no reward tier 99"),
                                                           testing::HasSubstr("Ambush 1: there is no hull")));
}

} // namespace
} // namespace Quorvex
