/*
 * Lets a challenge player buy and sell research against a budget. A tap first works out a price by
 * walking the links between components, then gathers the ids to add or remove by level, starting
 * from the category's first component. The price comes first, since the walk counts components by
 * whether they are researched. Both ways end in a refresh of the whole category, because one trade
 * can change several rows and prices.
 */
#include "progression/research/ResearchObjectChallenge.h"

#include "core/localization/Localization.h"
#include "core/ui/dialogs/InfoBox.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "engine/ui/Text.h"
#include "progression/challenge/ChallengeManager.h"
#include "progression/challenge/ChallengeTopBar.h"
#include "progression/research/ResearchComponentInfo.h"
#include "progression/research/ResearchTreeManager.h"

namespace Quorvex {
namespace {

using Components = ResearchObjectChallenge::Components;

PlayerData& Challenger() {
    return PersistentData::Instance->ChallengePlayerData->PlayerData;
}

/// False when it was there already.
template <class T>
bool AddOnce(std::vector<T>& list, T item) {
    const bool isNew = std::ranges::find(list, item) == list.end();
    if (isNew) {
        list.push_back(item);
    }
    return isNew;
}

/// Walks along `links`. Each component on the way adds the price of the first new one that it leads to and whose being
/// researched is as asked.
int SumPrices(const ShipComponentData& start, Components ShipComponentData::* links, bool researched,
              Components& seen) {
    // Say the start costs 100 and needs B at 50 or C at 60, which both need A at 80, with nothing
    // researched. B is charged, C is only marked as seen, and A is charged once, through B: 100 +
    // 50 + 80 = 230. `seen` is overwritten and ends up holding the start and everything reached,
    // charged or not. The links must not form a loop, or the walk would not end.
    seen = {&start};
    int total = start.GetPrice();
    for (Components frontier = seen; !frontier.empty();) {
        Components next;
        for (const ShipComponentData* item : frontier) {
            bool charged = false;
            for (const ShipComponentData* linked : item->*links) {
                // `AddOnce` has to stand first, so that the other side of a fork is marked even
                // when one is charged already, and no later branch charges it.
                if (AddOnce(seen, linked) && !charged && Challenger().HasResearch(linked->ID) == researched) {
                    total += linked->GetPrice();
                    charged = true;
                }
                AddOnce(next, linked);
            }
        }
        frontier = std::move(next);
    }
    return total;
}

} // namespace

void ResearchObjectChallenge::SetData(const ShipComponentData& component,
                                      const Quorvex::ResearchCateroryData& category) {
    ShowComponent(component, category);
}

void ResearchObjectChallenge::Init() {
    // Buyable is the starting point, and it darkens the lines that lead onwards. `StateUnlocked`
    // has to come after it, to light them again.
    StateBuy();
    _isBought = Challenger().HasResearch(ResearchObjectData->ID);
    if (_isBought) {
        StateUnlocked();
    } else {
        Components requirements;
        _PriceText->SetText(std::to_string(GetResearchPriceRequirements(requirements)));
    }
}

void ResearchObjectChallenge::StateBuy() {
    BuyState();
    SpreadState(&ResearchTreeObject::NextObject, &ResearchTreeObject::StateLocked);
}

void ResearchObjectChallenge::OnPointerClick(const Engine::PointerEvent& event) {
    if (event.Dragged) {
        return;
    }
    if (_isBought) {
        Sell();
    } else {
        Buy({}, {});
    }
}

void ResearchObjectChallenge::Button_OpenInfo() {
    // `Init` of this class leaves `_isUnlocked` false, so `GetCanBeBought` is false too and the
    // popup opens without its unlock button.
    ResearchComponentInfo::Instance->Open(*this);
}

int ResearchObjectChallenge::GetResearchPriceRequirements(Components& requirements) const {
    return SumPrices(*ResearchObjectData, &ShipComponentData::Requires, false, requirements);
}

int ResearchObjectChallenge::GetResearchPriceUnlocks(Components& unlocks) const {
    return SumPrices(*ResearchObjectData, &ShipComponentData::Unlocks, true, unlocks);
}

void ResearchObjectChallenge::GetLevelToUnlock(const ShipComponentData& data, std::vector<int>& components, int level) {
    if (data.Level > 1 && data.Level <= level) {
        AddOnce(components, data.ID);
    }
    for (const ShipComponentData* next : data.Unlocks) {
        if (next->Level <= level) {
            GetLevelToUnlock(*next, components, level);
        }
    }
}

void ResearchObjectChallenge::GetLevelToSell(const ShipComponentData& data, std::vector<int>& components, int level) {
    // With levels 1 to 4 researched and a sale at level 3, the walk passes through 1 and 2 without
    // collecting them and takes 3 and 4. A component that is not researched ends its branch.
    if (data.Level > 1 && data.Level >= level) {
        AddOnce(components, data.ID);
    }
    for (const ShipComponentData* next : data.Unlocks) {
        if (Challenger().HasResearch(next->ID)) {
            GetLevelToSell(*next, components, level);
        }
    }
}

Engine::Task<> ResearchObjectChallenge::Buy(Action, Action) {
    Components requirements;
    const int total = GetResearchPriceRequirements(requirements);
    int& budget = ChallengeManager::Instance->ResearchBudget;
    if (budget < total) {
        InfoBox::Instance->Show(Localization::GetText("Not enough currency."),
                                Localization::GetText("You don't have enough currency!"));
        co_return;
    }
    budget -= total;
    std::vector<int> ids;
    GetLevelToUnlock(FirstOfCategory(), ids, ResearchObjectData->Level);
    for (const int id : ids) {
        if (!Challenger().HasResearch(id)) {
            Challenger().AddResearch(id);
        }
    }
    ShowChange();
}

void ResearchObjectChallenge::Sell() {
    if (ResearchObjectData->Level == 1) {
        return;
    }
    Components unlocks;
    // The refund counts later components only while they are researched, so it has to be worked
    // out before any id is erased.
    ChallengeManager::Instance->ResearchBudget += GetResearchPriceUnlocks(unlocks);
    std::vector<int> ids;
    GetLevelToSell(FirstOfCategory(), ids, ResearchObjectData->Level);
    for (const int id : ids) {
        std::erase(Challenger().UnlockedResearchID, id);
    }
    ShowChange();
}

const ShipComponentData& ResearchObjectChallenge::FirstOfCategory() const {
    return *GameDataManager::Instance->FindComponent(ResearchCateroryData->FirstObjectID);
}

void ResearchObjectChallenge::ShowChange() const {
    ResearchTreeManager::Instance->RefreshCategory(ResearchCateroryData->ID);
    ChallengeTopBar::Instance->RefreshCurrencyResearch();
}

} // namespace Quorvex
