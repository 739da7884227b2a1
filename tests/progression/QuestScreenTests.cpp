/*
 * Drives the quest card on the home screen and the list of daily quests through events and taps,
 * comparing the shown text with the stored coins. Events raised before GoHome decide what the card
 * shows first; later ones must change it in place.
 */
#include "progression/quests/QuestManager.h"
#include "progression/quests/views/QuestRow.h"
#include "progression/quests/views/QuestUI.h"
#include "progression/quests/views/QuestsScreen.h"
#include "progression/rewards/effects/ItemBurstEffect.h"
#include "tests/support/HomeTest.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

using QuestScreens = HomeTest;

TEST_F(QuestScreens, TheCardStartsWithTheNearestQuestThenFollowsTheFirstAndPaysItOnce) {
    QuestManager::UpdateEvent(QuestEventName::OpenFreeContainer);
    GoHome();
    EXPECT_EQ(TextOf("QuestCard/Title"), "Collect the daily bonus");

    QuestManager::UpdateEvent(QuestEventName::WinProgressBattle);
    EXPECT_EQ(TextOf("QuestCard/Title"), "Win 2 fleet battles");
    EXPECT_EQ(TextOf("QuestCard/Progress"), "1/2");
    EXPECT_FALSE(Shows("QuestCard/Claim"));

    QuestManager::UpdateEvent(QuestEventName::WinProgressBattle);
    const int coins = StoredCoins();
    Game().Tap("QuestCard/Claim");
    // Claiming starts two burst effects, but one card must remain, already showing the next quest.
    EXPECT_EQ(All<ItemBurstEffect>().size(), 2u);
    EXPECT_EQ(All<QuestUI>().size(), 1u);
    EXPECT_EQ(TextOf("QuestCard/Title"), "Fight 5 battles");
    EXPECT_EQ(StoredCoins(), coins + 1000);
}

TEST_F(QuestScreens, AClaimedDailyTaskCountsTowardsTheMainOneAndIsListedLast) {
    QuestManager::UpdateEvent(QuestEventName::OpenFreeContainer);
    GoHome();
    const int coins = StoredCoins();
    Play("tap QuestCard/Title\n expect-text 0/4 MainQuest/Progress\n tap QuestsScreen/Claim");
    EXPECT_EQ(StoredCoins(), coins + 400);
    EXPECT_EQ(TextOf("MainQuest/Progress"), "1/4");
    EXPECT_FALSE(Shows("QuestsScreen/Claim"));

    Play("tap QuestsScreen/Close");
    QuestsScreen::Instance->Button_Open();
    Game().Wait(0.5f);
    const std::vector<QuestItemUI*> rows = All<QuestItemUI>();
    // Reopening the list rebuilds its order: the claimed quest moves to the fifth and last row,
    // keeps its 1/1 and offers no second claim.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows.back()->Quest->Name, "DailyBonus");
    EXPECT_THAT(TextOf("List/Quest#5"), testing::AllOf(testing::HasSubstr("1/1"), testing::HasSubstr("CLAIMED")));
    EXPECT_FALSE(Shows("QuestsScreen/Claim"));
}

} // namespace
} // namespace Quorvex
