#pragma once

#include "data/records/Reward.h"
#include "engine/routines/Task.h"

#include <string>
#include <string_view>

namespace Quorvex {

/// Makes a quest run one of its operations when an event is raised.
struct QuestEvent {
    std::string EventName;
    std::string Function;

    JSON_FIELDS(EventName, Function)
};

/// A goal with a counter and rewards. The catalogue's quests never change; `QuestManager` works on copies. In JSON the
/// member "$type" names the kind (see QuestKinds.h).
class Quest {
public:
    using Operation = void (*)(Quest&);

    virtual ~Quest() = default;

    /// A new empty quest of the same kind.
    virtual std::shared_ptr<Quest> CopyQuest() const = 0;
    /// No kind leads anywhere.
    virtual void GoTo() {}
    /// The operation that a binding may name on this kind; null for any other name.
    virtual Operation FindOperation(std::string_view function) const;

    /// Runs the first binding of the event and brings the save record up to date. False when there is no binding.
    bool UpdateEvent(std::string_view name);
    void UpdateRequirement();
    bool IsCompleted() const { return CurrentCompleted >= TotalCount; }
    std::shared_ptr<Quest> GetCopy() const;
    /// Claims it: saves the claim, then grants the rewards. A quest that has been claimed pays nothing again. The
    /// registry lets go of the quest within this call, so hold it by `shared_ptr`.
    Engine::Task<> CompleteQuest();

    JSON_FIELDS(Name, Description, QuestRewards, IsDaily, QuestEvents, TotalCount, CurrentCompleted)
    static std::span<const Base::JsonType<Quest>> JsonTypes();

    /// Its identity, also in saves.
    std::string Name;
    /// A localization key.
    std::string Description;
    RewardList QuestRewards;
    bool IsDaily = false;
    std::vector<QuestEvent> QuestEvents;
    int TotalCount = 0;
    int CurrentCompleted = 0;
};

/// One entry of the quest catalogue.
struct QuestHolder {
    /// Never null.
    std::shared_ptr<const Quorvex::Quest> Quest;
};

} // namespace Quorvex
