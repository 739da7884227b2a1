/*
 * Loads the quest catalogue from JSON and checks each quest before it is wrapped in a holder.
 * Problems go to the reader with the quest's name, and checking continues, so one run can report
 * several. GetAllQuests later joins the loaded lists into one.
 */
#include "progression/quests/QuestCatalogue.h"

#include "data/GameDataManager.h"
#include "data/records/ContentReader.h"
#include "progression/quests/QuestManager.h"

#include <set>

namespace Quorvex {
namespace {

// A binding to an event outside this list is reported, so a new event has to be added here too.
constexpr std::array<std::string_view, 8> KnownEvents{
    QuestEventName::CompleteXBattles,     QuestEventName::WinProgressBattle, QuestEventName::LoseProgressBattle,
    QuestEventName::ArenaBattleCompleted, QuestEventName::WinArenaBattle,    QuestEventName::ChallengeSent,
    QuestEventName::OpenFreeContainer,    QuestEventName::MainDailyQuest,
};

struct QuestFile {
    std::shared_ptr<Quest> MainDailyQuest;
    std::vector<std::shared_ptr<Quest>> DailyQuests;
    std::vector<std::shared_ptr<Quest>> Quests;

    JSON_FIELDS(MainDailyQuest, DailyQuests, Quests)
};

/// Checks quests one by one, and wraps each for the catalogue.
class QuestCheck {
public:
    // One instance serves the whole file, since it remembers the names seen so far. It keeps
    // references, so reader and catalogue must outlive it.
    QuestCheck(ContentReader& reader, const Catalogue& catalogue) : _reader(reader), _catalogue(catalogue) {}

    std::shared_ptr<const QuestHolder> Hold(const std::shared_ptr<Quest>& quest, std::string_view list, bool daily) {
        if (_reader.Require(quest != nullptr, list, "lacks a quest")) {
            const std::string& name = quest->Name;
            // The test for an empty name comes first, so an empty one is never inserted. A name
            // used twice fails even if the two quests are in different lists.
            _reader.Require(!name.empty() && _names.insert(name).second, name, "needs a name of its own");
            _reader.Require(quest->IsDaily == daily, name, "must have IsDaily {} in {}", daily, list);
            // With a total of 0 a quest would count as completed from the start, as 0 >= 0.
            _reader.Require(quest->TotalCount > 0, name, "needs a TotalCount above 0");
            CheckBindings(*quest);
            CheckRewards(*quest);
        }
        return std::make_shared<QuestHolder>(quest);
    }

private:
    void CheckBindings(const Quest& quest) {
        _reader.Require(!quest.QuestEvents.empty(), quest.Name, "is bound to no event");
        for (const QuestEvent& binding : quest.QuestEvents) {
            _reader.Require(std::ranges::find(KnownEvents, binding.EventName) != KnownEvents.end(), quest.Name,
                            "nothing raises the event {}", binding.EventName);
            // The lookup is virtual, so a function such as ResetRequirements passes only for a
            // kind that offers it.
            _reader.Require(quest.FindOperation(binding.Function) != nullptr, quest.Name,
                            "its kind has no operation {}", binding.Function);
        }
    }

    void CheckRewards(const Quest& quest) {
        // Empty rewards have to be ruled out first, because BundleRewards is given the whole list.
        const bool whole = std::ranges::none_of(quest.QuestRewards, [](const auto& reward) { return !reward; });
        if (_reader.Require(whole, quest.Name, "has an empty reward")) {
            for (const int id : BundleRewards(quest.QuestRewards).ShipComponentItems) {
                _reader.Require(_catalogue.FindComponent(id) != nullptr, quest.Name, "pays the unknown component {}",
                                id);
            }
        }
    }

    ContentReader& _reader;
    const Catalogue& _catalogue;
    std::set<std::string> _names;
};

} // namespace

// Components must already be in `content` at this point, as rewards are checked against it. If the
// file cannot be read, `content` is left unchanged.
void LoadQuestCatalogue(ContentReader& reader, GameContent& content) {
    QuestFile file;
    if (!reader.Read("catalogue/quests.json", file)) {
        return;
    }
    QuestCheck check(reader, content);
    content.MainDailyQuest = check.Hold(file.MainDailyQuest, "MainDailyQuest", true);
    for (const auto& quest : file.DailyQuests) {
        content.DailyQuests.push_back(check.Hold(quest, "DailyQuests", true));
    }
    for (const auto& quest : file.Quests) {
        content.Quests.push_back(check.Hold(quest, "Quests", false));
    }
}

// Returns the main daily quest first, then the daily quests, then the rest. The pointers share the
// catalogue's own quests, and MainDailyQuest must have been loaded.
std::vector<std::shared_ptr<const Quest>> GameDataManager::GetAllQuests() const {
    std::vector<std::shared_ptr<const Quest>> all{MainDailyQuest->Quest};
    for (const auto* holders : {&DailyQuests, &Quests}) {
        for (const auto& holder : *holders) {
            all.push_back(holder->Quest);
        }
    }
    return all;
}

} // namespace Quorvex
