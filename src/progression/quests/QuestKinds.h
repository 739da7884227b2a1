/*
 * Lets a quest be copied without its concrete class being known: each kind passes itself to a
 * shared base, which builds a new object of that class.
 */
#pragma once

#include "progression/quests/Quest.h"

namespace Quorvex {

template <class Kind>
class QuestOfKind : public Quest {
public:
    // Makes a default-constructed object; none of this quest's name, counters or rewards are
    // carried over at this step.
    std::shared_ptr<Quest> CopyQuest() const override { return std::make_shared<Kind>(); }
};

class BasicQuest final : public QuestOfKind<BasicQuest> {};
class CompleteXBattlesQuest final : public QuestOfKind<CompleteXBattlesQuest> {};
class MainDailyQuest final : public QuestOfKind<MainDailyQuest> {};
class OpenFreeContainerQuest final : public QuestOfKind<OpenFreeContainerQuest> {};
class WinFleetBattlesQuest final : public QuestOfKind<WinFleetBattlesQuest> {};

/// The one kind whose counter can fall back.
class WinFleetBattlesInARowQuest final : public QuestOfKind<WinFleetBattlesInARowQuest> {
public:
    Operation FindOperation(std::string_view function) const override;
    // Puts the counter back to zero and leaves the total as it is.
    void ResetRequirements() { CurrentCompleted = 0; }
};

} // namespace Quorvex
