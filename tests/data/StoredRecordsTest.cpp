/*
 * Fixes the JSON form of the stored records by comparing whole texts, so a renamed, moved or added
 * member fails here before it can part the game from saves already written. The private record is
 * written from its defaults, the public one is read from untidy input and written again, and the
 * quest lists are filled and emptied before they are written.
 */
#include "data/records/AllPlayerData.h"

#include <gtest/gtest.h>

namespace Quorvex {
namespace {

TEST(StoredRecords, PrivateRecordHasItsMembersInOrder) {
    PlayerData player;
    player.EnergyStartTime = DateTime::From({2025, 3, 14, 12, 30});
    // The second slot has no ship and is written with a null ID. Times left unset appear as the
    // first day of year 1.
    player.ShipSlots = {{"a"}, {}};
    player.UnlockedResearchID = {101};
    EXPECT_EQ(player.GetPlayerDataJson(),
              R"({"QualitySettingLevel":0,"TargetFPS":0,"Experience":0,"Energy":20,"MaxEnergy":20,)"
              R"("EnergyStartTime":"2025-03-14T12:30:00Z","RewardedVideoTime":"0001-01-01T00:00:00Z",)"
              R"("DailyBonusTime":"0001-01-01T00:00:00Z","DailyTasksTime":"0001-01-01T00:00:00Z",)"
              R"("Coins":0,"Crystals":0,"SkipAds":0,"ShipSlots":[{"AssignedID":"a"},{"AssignedID":null}],)"
              R"("UnlockedResearchID":[101],"RewardedVideoAvailable":true,"DailyBonusAvailable":true,)"
              R"("EnergyRewardedVideoCount":4,"EnergyRewardedVideoTime":"0001-01-01T00:00:00Z","ProgressBoost":false,)"
              R"("ProgressLevel":0,"BattleEnergy":0,"BattleEnergyTime":"0001-01-01T00:00:00Z",)"
              R"("ConsecutiveLoginDays":0,"DailyLoginTaken":false})");
}

TEST(StoredRecords, PublicRecordIsReadLenientlyAndWrittenInOrder) {
    // The null fleet is dropped, and the unknown "Novelty" and "magnitude" are ignored.
    const auto player = Base::FromJsonText<PlayerDataPublic>(R"({
        "PlayerFleeets": [null, {"FleetName": "F", "ShipsList": [
            {"ShipDataUniqueID": "a", "LocalPosition": {"x": -2.5, "y": 0.5, "z": 0.25, "magnitude": 2.56}}]}],
        "PlayerShips": [{"CommandPoints": 999, "UniqueID": "a", "TemplateID": "Dart", "MovementTactic": "LongRange",
                         "AssignedComponentIntegerIDs": [101, -1]}],
        "PlayerName": "Zoë", "CountryCode": null, "Novelty": {}})");
    ASSERT_TRUE(player) << player.Message();
    // The tactic is read by name but written as its number, 2. The command points are worked out
    // from the ship, so the stored 999 gives way to 20.
    EXPECT_EQ(Base::ToJsonText(*player),
              R"({"PlayfabID":null,"PlayerName":"Zoë","CountryCode":null,"AvatarID":null,"Level":1,"PlayerShips":[)"
              R"({"Name":null,"UniqueID":"a","TemplateID":"Dart","ShipLevel":0,"MovementTactic":2,)"
              R"("AssignedComponentsIDs":null,"AssignedComponentIntegerIDs":[101,-1],"CommandPoints":20}],)"
              R"("PlayerFleeets":[{"UniqueID":null,"FleetName":"F","ShipsList":[)"
              R"({"LocalPosition":{"x":-2.5,"y":0.5,"z":0.25},"ShipDataUniqueID":"a"}]}]})");
}

TEST(StoredRecords, QuestsAreListedOnceAndDailyOnesApart) {
    PlayerQuestData quests;
    quests.Add_ActiveQuests({"Win", 5, 1, false});
    // A quest already listed under this name isn't added or updated, so its value stays 1.
    quests.Add_ActiveQuests({"Win", 5, 3, false});
    quests.Add_ActiveDailyQuests({"Fly", 2, 0, true});
    quests.Remove_ActiveDailyQuests({"Fly"});
    // Names are compared with regard to case, so "win" removes nothing.
    quests.Remove_ActiveQuests({"win"});
    quests.AddCompletedQuest({"Win", 1, 1, true});
    quests.AddCompletedQuest({"Fly", 2, 2, true});
    // The daily flag decides which list a completed quest joins, so "Win" stands in both. Removing
    // it from the ordinary list below leaves the daily one.
    quests.AddCompletedQuest({"Win", 5, 5, false});
    quests.Remove_CompletedDailyQuestsData({"Fly"});
    quests.Remove_CompletedQuestsData({"Win"});

    // Name and daily flag identify a completed quest; the numbers don't matter.
    EXPECT_TRUE(quests.IsQuestCompleted({"Win", 0, 0, true}));
    EXPECT_FALSE(quests.IsQuestCompleted({"Win", 0, 0, false}));
    EXPECT_EQ(Base::ToJsonText(quests),
              R"({"UpdateCount":0,"ActiveDailyQuests":[],)"
              R"("ActiveQuests":[{"QuestName":"Win","Total":5,"CompletionValue":1,"IsDaily":false}],)"
              R"("CompletedDailyQuestsData":[{"QuestName":"Win","Total":1,"CompletionValue":1,"IsDaily":true}],)"
              R"("CompletedQuestsData":[]})");
}

} // namespace
} // namespace Quorvex
