/*
 * Counts quest progress from named events and pays out claimed quests. An event's name leads
 * through the quest's bindings to an operation of its kind, which changes the counter; the result
 * is then copied into the player's save record. Claiming records the quest as completed before it
 * waits for anything, and grants the rewards last.
 */
#include "progression/quests/Quest.h"

#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "online/backend/PlayfabManager.h"
#include "progression/quests/QuestKinds.h"
#include "progression/quests/QuestManager.h"

namespace Quorvex {
namespace {

PlayerQuestData& Record() {
    return PersistentData::Instance->AllPlayerData->PlayerQuestData;
}

} // namespace

std::span<const Base::JsonType<Quest>> Quest::JsonTypes() {
    using Kind = Base::JsonType<Quest>;
    static const std::array kinds{
        Kind::Of<BasicQuest>("BasicQuest"),
        Kind::Of<CompleteXBattlesQuest>("CompleteXBattlesQuest"),
        Kind::Of<MainDailyQuest>("MainDailyQuest"),
        Kind::Of<OpenFreeContainerQuest>("OpenFreeContainerQuest"),
        Kind::Of<WinFleetBattlesQuest>("WinFleetBattlesQuest"),
        Kind::Of<WinFleetBattlesInARowQuest>("WinFleetBattlesInARowQuest"),
    };
    return kinds;
}

Quest::Operation Quest::FindOperation(std::string_view function) const {
    if (function == "UpdateRequirement") {
        return [](Quest& quest) { quest.UpdateRequirement(); };
    }
    return nullptr;
}

Quest::Operation WinFleetBattlesInARowQuest::FindOperation(std::string_view function) const {
    if (function == "ResetRequirements") {
        // The cast holds because UpdateEvent runs the operation on the same quest that looked it
        // up.
        return [](Quest& quest) { static_cast<WinFleetBattlesInARowQuest&>(quest).ResetRequirements(); };
    }
    return Quest::FindOperation(function);
}

// True means that a binding exists, even if its function is unknown to this kind. The counter then
// stays as it is, but the save record is still updated.
bool Quest::UpdateEvent(std::string_view name) {
    const auto binding = std::ranges::find(QuestEvents, name, &QuestEvent::EventName);
    if (binding == QuestEvents.end()) {
        return false;
    }
    if (const Operation operation = FindOperation(binding->Function)) {
        operation(*this);
    }
    auto& saves = IsDaily ? Record().ActiveDailyQuests : Record().ActiveQuests;
    if (const auto save = std::ranges::find(saves, Name, &QuestSaveData::QuestName); save != saves.end()) {
        save->Total = TotalCount;
        save->CompletionValue = CurrentCompleted;
    }
    return true;
}

void Quest::UpdateRequirement() {
    // Stops at the total: 4 of 5 becomes 5 and stays there. A count of 7 with a total of 5 drops
    // to 5.
    CurrentCompleted = CurrentCompleted < TotalCount ? CurrentCompleted + 1 : TotalCount;
}

std::shared_ptr<Quest> Quest::GetCopy() const {
    // CopyQuest supplies an object of the right kind, and the assignment then fills in the members
    // declared in Quest.
    std::shared_ptr<Quest> copy = CopyQuest();
    *copy = *this;
    return copy;
}

Engine::Task<> Quest::CompleteQuest() {
    const QuestSaveData claim = QuestManager::ConvertQuest(*this);
    if (Record().IsQuestCompleted(claim)) {
        co_return;
    }
    const AllRewardsData bundle = BundleRewards(QuestRewards);
    // The main daily quest counts the other daily quests, so its own claim must not raise its
    // event. This is worked out now because it reads members of the quest.
    const bool countsTowardsMain = IsDaily && Name != GameDataManager::Instance->MainDailyQuest->Quest->Name;
    // Recorded before the first co_await, so a second call made during the wait finds the claim
    // and returns.
    Record().AddCompletedQuest(claim);
    // This quest may be gone from here on.
    QuestManager::RemoveActiveQuest(*this);

    // The rewards belong to the account that claimed them.
    const Engine::Ref<PlayfabManager> client = PlayfabManager::Instance;
    co_await QuestManager::UpdateEvent(countsTowardsMain ? QuestEventName::MainDailyQuest : "");
    // The manager may have gone during the wait, so the reference is tested again before use.
    if (client) {
        co_await client->AddRewards(bundle, false);
    }
}

} // namespace Quorvex
