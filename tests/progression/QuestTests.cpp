/*
 * Checks how quests count events, pay out, renew with a new day and survive being loaded again
 * from the stored player data. Tests raise events through QuestManager, look quests up by name
 * with Active and call Reload to compare memory with storage. The final test needs no player: it
 * feeds a faulty catalogue to the loader and reads the messages.
 */
#include "data/GameDataManager.h"
#include "data/records/ContentReader.h"
#include "progression/quests/QuestCatalogue.h"
#include "progression/quests/QuestManager.h"
#include "protocol/Names.h"
#include "tests/support/OnlineTest.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Quorvex {
namespace {

using namespace QuestEventName;
using testing::HasSubstr;

struct CountingObserver : Engine::Component, IObserver {
    // Holds a plain pointer to the caller's counter, which therefore has to outlive the component.
    explicit CountingObserver(int& count) : Count(&count) {}
    void Execute() override { ++*Count; }

    int* Count;
};

class Quests : public OnlineTest {
protected:
    Quests() { StartOnline(); }

    // Searches the lasting quests first, then the daily ones. A null result means the quest is in
    // neither list, which is how the tests see that a claimed quest has gone.
    static std::shared_ptr<Quest> Active(std::string_view name) {
        for (const auto& list : {QuestManager::GetActiveQuests(), QuestManager::GetDailyActiveQuests()}) {
            if (const auto quest = std::ranges::find(list, name, &Quest::Name); quest != list.end()) {
                return *quest;
            }
        }
        return nullptr;
    }

    // Drain comes first so that saves still under way reach the storage that is read back. A
    // failed ASSERT leaves only this method, not the calling test. Quest pointers taken earlier
    // still refer to the objects from before the load.
    void Reload() {
        namespace Key = Protocol::UserDataKey;
        Drain();
        Data().ScriptVersion = Data().DataHolder.GameVersion;
        ASSERT_TRUE(Data().LoadPlayer(StoredText(Key::PlayerData), StoredText(Key::PlayerDataPublic),
                                      StoredText(Key::PlayerQuests)));
    }
};

TEST_F(Quests, EventsCountAtOnceAndSurviveAReload) {
    EXPECT_EQ(QuestManager::GetActiveQuests().size(), 15u);
    EXPECT_EQ(QuestManager::GetDailyActiveQuests().size(), 6u);
    int changes = 0;
    auto& observer = Engine::Object::Create("Panel").Add<CountingObserver>(changes);
    QuestManager::AssignObserver(&observer, observer);
    // Registering the same observer twice must still give one call per event.
    QuestManager::AssignObserver(&observer, observer);
    EXPECT_TRUE(QuestManager::UpdateEvent("Unbound").IsDone());
    EXPECT_EQ(changes, 1);
    observer.GetObject().DestroyNow();

    // Three wins and a loss: Wins1 stops at 2, DailyWins counts 3, and Streak1 goes 1, 2, back to
    // 0, then 1. The observer is destroyed by now, so its counter must stay at 1.
    for (const char* event : {WinProgressBattle, WinProgressBattle, LoseProgressBattle, WinProgressBattle}) {
        QuestManager::UpdateEvent(event);
    }
    EXPECT_EQ(changes, 1);
    for (int load = 0; load < 2; ++load) {
        EXPECT_EQ(Active("Wins1")->CurrentCompleted, 2) << "it stops at its target";
        EXPECT_EQ(Active("DailyWins")->CurrentCompleted, 3);
        EXPECT_EQ(Active("Streak1")->CurrentCompleted, 1);
        Reload();
    }
    EXPECT_EQ(Records().PlayerQuestData.UpdateCount, 4);
    // Progress belongs to the player's own quests; the shared catalogue entries must stay at 0.
    for (const auto& quest : GameDataManager::Instance->GetAllQuests()) {
        EXPECT_EQ(quest->CurrentCompleted, 0) << quest->Name;
    }

    Data().CreatePlayerData();
    EXPECT_EQ(Active("Wins1")->CurrentCompleted, 0) << "another player starts afresh";
    EXPECT_TRUE(QuestManager::GetDailyActiveQuests().empty());
}

TEST_F(Quests, AClaimPaysOnceEvenWhenAnEarlierSaveIsAnsweredLate) {
    const auto quest = Active("DailyBonus");
    const int coins = Player().Coins + BundleRewards(quest->QuestRewards).Coins;
    QuestManager::UpdateEvent(OpenFreeContainer);
    const auto claim = quest->CompleteQuest();
    EXPECT_FALSE(Active("DailyBonus"));
    // The first claim is still unanswered here, and so may be the save started by the event. This
    // second call must add nothing to the payment.
    quest->CompleteQuest();
    Finish(claim);
    Reload();

    // This is the object from before the reload. It must know that it was claimed, pay nothing and
    // refuse to be assigned again.
    EXPECT_TRUE(quest->CompleteQuest().IsDone());
    EXPECT_EQ(Player().Coins, coins);
    EXPECT_FALSE(QuestManager::AssignQuestWithoutSave(quest, true));
    EXPECT_FALSE(Active("DailyBonus"));
    EXPECT_EQ(Active("DailyMain")->CurrentCompleted, 1);

    Finish(Active("Wins1")->CompleteQuest());
    Reload();
    EXPECT_FALSE(Active("Wins1"));
    EXPECT_EQ(Active("DailyMain")->CurrentCompleted, 1);
}

TEST_F(Quests, ANewDayRenewsOnlyTheDailyOnesAlsoForAPlayerWhoQuitsAtOnce) {
    QuestManager::UpdateEvent(OpenFreeContainer);
    QuestManager::UpdateEvent(WinProgressBattle);
    Finish(Active("DailyBonus")->CompleteQuest());
    Game().AdvanceClock(13 * 3600);
    Finish(Player().UpdateTimers());
    // The second answer still lacks the new quests.
    Finish(Player().UpdateTimers());
    // An exact size also rules out duplicates, should the second answer add the daily quests once
    // more.
    EXPECT_EQ(Records().PlayerQuestData.ActiveDailyQuests.size(), 6u);

    for (int load = 0; load < 2; ++load) {
        ASSERT_EQ(QuestManager::GetDailyActiveQuests().size(), 6u);
        EXPECT_EQ(Active("DailyWins")->CurrentCompleted, 0);
        EXPECT_EQ(Active("Wins1")->CurrentCompleted, 1);
        Reload();
    }
}

TEST(QuestCatalogue, NamesTheFaultyEntries) {
    const Base::Files::TemporaryFolder folder;
    const std::filesystem::path catalogue = std::filesystem::path(folder.Path()) / "catalogue";
    std::filesystem::create_directory(catalogue);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // reader opens it. All four faults must turn up in one message, so loading may not stop at the
    // first.
    std::ofstream(catalogue / "quests.json") << R"({"Quests": [{"$type": "BasicQuest", "Name": "Odd", "TotalCount": 1,
        "QuestEvents": [{"EventName": "Typo", "Function": "ResetRequirements"}],
        "QuestRewards": [{"$type": "ShipComponentReward", "ShipComponentData": {"ID": 9}}]}]})";
    ContentReader reader(folder.Path());
    GameContent content;
    LoadQuestCatalogue(reader, content);
    for (const char* fault :
         {"MainDailyQuest: lacks a quest", "Odd: nothing raises the event Typo",
          "Odd: its kind has no operation ResetRequirements", "Odd: pays the unknown component 9"}) {
        EXPECT_THAT(reader.Outcome().Message(), HasSubstr(fault));
    }
}

} // namespace
} // namespace Quorvex
