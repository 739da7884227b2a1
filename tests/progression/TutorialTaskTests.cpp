/*
 * Checks the tutorial's task list: which hint shows, what loading changes and which tasks are
 * inferred from the player's progress. The fixture listens to OnTaskComplete and gathers the
 * reported ids in Completed, so tests can compare both the reports and their order. Tests that
 * need their own tasks replace TutorialTasks before they start, complete or load any.
 */
#include "data/PersistentData.h"
#include "progression/tutorial/TutorialFleetScene.h"
#include "progression/tutorial/TutorialPieces.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

using Engine::Object;
using testing::ElementsAre;

class TutorialTasks : public GameTest {
protected:
    void SetUp() override {
        StartWithManagers();
        Tutorial().OnTaskComplete.Add(Tutorial(),
                                      [this](const TutorialTaskData& task) { Completed.push_back(task.ID); });
    }

    static TutorialTaskManager& Tutorial() { return *TutorialTaskManager::Instance; }

    // Starts inactive, so a hint seen active later was switched on by the tutorial.
    static Object& Hint() {
        Object& hint = Object::Create("Hint");
        hint.SetActive(false);
        return hint;
    }

    std::vector<std::string> Completed;
};

TEST_F(TutorialTasks, OneBlockingHintShowsAtATimeOnceItsDependenciesAreComplete) {
    // "Unseen" blocks and comes first but has no hint object, so it must not hold back "First".
    Tutorial().TutorialTasks = {{.ID = "Unseen", .IsBlocking = true},
                                {.ID = "First", .IsBlocking = true},
                                {.ID = "Second", .IsBlocking = true},
                                {.ID = "Later", .Dependencies = {"First"}},
                                {.ID = "Aside"}};
    Object& first = Hint();
    Object& second = Hint();
    Object& later = Hint();
    Object& aside = Hint();
    Object& lock = Object::Create("Lock").Add<TutorialLock>("First").GetObject();
    Object::Create("Hints").Add<TutorialFleetScene>().TutorialSceneDatas = {
        {"Unseen", {}}, {"First", first}, {"Second", second}, {"Later", later}, {"Aside", aside}};
    // One digit per hint in the order first, second, later, aside: "1001" means that only the
    // first and the aside show.
    const auto shown = [&] {
        return fmt::format("{:d}{:d}{:d}{:d}", first.IsActive(), second.IsActive(), later.IsActive(), aside.IsActive());
    };
    Game().Step();
    Tutorial().StartTask("Second");
    // Starting "Second" changes nothing while "First" still blocks.
    EXPECT_EQ(shown(), "1001");
    EXPECT_TRUE(lock.IsActive());

    // An unknown id is passed over, while a repeated one is reported a second time.
    Tutorial().CompleteTasks({"First", "Unknown", "First"});
    EXPECT_THAT(Completed, ElementsAre("First", "First"));
    EXPECT_EQ(shown(), "0001");
    EXPECT_FALSE(lock.IsActive());

    // Completing "First" cleared the way but showed nothing by itself. The two tasks appear once
    // they are started.
    Tutorial().StartTask("Second");
    Tutorial().StartTask("Later");
    EXPECT_EQ(shown(), "0111");
}

TEST_F(TutorialTasks, LoadingChangesOnlyTheTasksThatItNames) {
    Tutorial().TutorialTasks = {{.ID = "A"}, {.ID = "B", .Completed = true}, {.ID = "C", .Completed = true}};
    // The extra field and the unknown "X" are ignored, B goes back to not completed, and C keeps
    // its state because it is not named.
    Tutorial().LoadData(R"([{"ID":"A","Completed":true,"Extra":1},{"ID":"B","Completed":false},{"ID":"X"}])");
    Game().Errors().Announce("cannot be read", true);
    // The text breaks off after a complete entry for A. None of it may be applied, so A stays
    // completed.
    Tutorial().LoadData(R"([{"ID":"A","Completed":false},)");
    EXPECT_EQ(Tutorial().GetSaveText(),
              R"([{"ID":"A","Completed":true},{"ID":"B","Completed":false},{"ID":"C","Completed":true}])");
    // Loading restores state without reporting it, so listeners do not take old tasks for new
    // ones.
    EXPECT_TRUE(Completed.empty());
}

TEST_F(TutorialTasks, WhatThePlayerHasEvidentlyDoneIsCompleted) {
    PersistentData::Instance->CreatePlayerData();
    PlayerDataPublic& player = *PersistentData::Instance->AllPlayerData->PlayerDataPublic;
    player.Level = 3;
    Tutorial().CheckSpecialCases();
    EXPECT_THAT(Completed, ElementsAre("LevelUp_lvl2", "ResearchMenu", "BuyResearch", "LevelUp_lvl3"));

    // The ship's data is copied into a new object, and the pointer is kept so that later writes
    // reach the player's third ship.
    const auto third = player.PlayerShips.emplace_back(std::make_shared<PlayerShipData>(*player.PlayerShips.front()));
    // Owning a third ship proves the purchase, but with every slot at -1 it proves no fitting.
    std::ranges::fill(third->AssignedComponentIntegerIDs, -1);
    Tutorial().CheckSpecialCases();
    EXPECT_TRUE(Tutorial().IsComplete("TutorialBuyShip"));
    EXPECT_FALSE(Tutorial().IsComplete("EquipReactors"));

    *third = *player.PlayerShips.front();
    player.PlayerFleeets.front()->ShipsList.emplace_back();
    // Cleared so that the 19 counts only what the last check reports.
    Completed.clear();
    Tutorial().CheckSpecialCases();
    EXPECT_EQ(Completed.size(), 19U) << "each of these ids is configured";
}

} // namespace
} // namespace Quorvex
