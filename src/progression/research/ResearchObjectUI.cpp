/*
 * Keeps a research card's look in step with the player's records and carries out its purchase.
 * `SetData` has to run before `Init`, which reads the stored component. A tap only opens the
 * popup, and the popup calls `Buy`, which waits for the backend and grants the component on
 * success. A bought card also lights what lies between it and the next cards on both sides.
 */
#include "progression/research/ResearchObjectUI.h"

#include "building/ship/SlotLook.h"
#include "core/loading/SceneLoader.h"
#include "core/localization/Localization.h"
#include "core/ui/Kit.h"
#include "core/ui/dialogs/Prompt.h"
#include "data/PersistentData.h"
#include "data/records/ShipComponentData.h"
#include "online/analytics/FirebaseManager.h"
#include "online/backend/BackendCall.h"
#include "progression/research/ResearchComponentInfo.h"
#include "progression/research/ResearchTreeManager.h"
#include "progression/tutorial/HighlightsManager.h"

namespace Quorvex {
namespace {

void AnnounceResearch(const ShipComponentData& component) {
    // The count is the recorded one plus this purchase, so 4 before makes 5 here, and the same
    // number goes to the statistics and to the analytics.
    const int count = PersistentData::Instance->AllPlayerData->GetStat(StatisticsClass::TechUnlocked) + 1;
    PlayfabManager::Instance->UpdatePlayerStatistics(StatisticsClass::TechUnlocked, count);
    FirebaseManager::Instance->LogTotalResearchUnlockedEvent(count);
    FirebaseManager::Instance->LogResearchUnlockedEvent(component.Name);
    HighlightsManager::Instance->Activate(component.Name);
    HighlightsManager::Instance->Activate(component.CategoryName);
}

void OfferShop() {
    Prompt::Instance->Show(Localization::GetText("Not enough currency!"),
                           Localization::GetText("You don't have enough currency!") + "\n" +
                               Localization::GetText("Visit the shop to buy more?"),
                           [] { SceneLoader::LoadScene(SceneNames::Shop); });
}

} // namespace

void ResearchObjectUI::SetData(const ShipComponentData& component, const Quorvex::ResearchCateroryData& category) {
    ShowComponent(component, category);
    _Level->SetText(Localization::Format("{0} LVL", component.Level));
    // A level that the player has reached is not what keeps it locked.
    const int playerLevel = PersistentData::Instance->AllPlayerData->PlayerDataPublic->Level;
    // At player level 5 a component of level 7 shows its "7 LVL". From player level 7 on the text
    // is hidden, and the lock can still remain.
    _Level->GetObject().Parent()->SetActive(playerLevel < component.Level);
    _PriceText->SetText(std::to_string(component.GetPrice()));
}

void ResearchObjectUI::ShowComponent(const ShipComponentData& component,
                                     const Quorvex::ResearchCateroryData& category) {
    ResearchObjectData = &component;
    ResearchCateroryData = &category;
    GetObject().SetName(component.Name);
    Kit::SetKey(*_NameText, component.Name);
    SlotLook::LoadIcon(*_Icon, component.Icon);
    SlotLook::ShowLevel(*_LevelText, component);
}

void ResearchObjectUI::Init() {
    // Each step overrides the one before, so the order sets the precedence: bought wins over
    // buyable, and buyable over locked.
    StateLocked();
    _isUnlocked = ResearchObjectData->IsResearchUnlocked();
    if (_isUnlocked) {
        StateBuy();
    }
    _isBought = PersistentData::Instance->AllPlayerData->PlayerData.HasResearch(ResearchObjectData->ID);
    if (_isBought) {
        StateUnlocked();
    }
}

void ResearchObjectUI::StateUnlocked() {
    UnlockedState();
    SpreadState(&ResearchTreeObject::NextObject, &ResearchTreeObject::StateUnlocked);
    SpreadState(&ResearchTreeObject::PreviousObject, &ResearchTreeObject::StateUnlocked);
}

void ResearchObjectUI::SpreadState(Direction direction, State state) {
    Neighbours frontier = this->*direction;
    // From a card followed by a line, a placeholder, a line and another card, the first three are
    // set and the walk ends at the second card, which is neither changed nor passed. `frontier` is
    // a copy, so the object's own links stay as they are.
    while (!frontier.empty()) {
        Neighbours further;
        for (const Engine::Ref<ResearchTreeObject>& neighbour : frontier) {
            ResearchTreeObject& object = *neighbour;
            if (dynamic_cast<ResearchObjectUI*>(&object) == nullptr) {
                (object.*state)();
                further.insert(further.end(), (object.*direction).begin(), (object.*direction).end());
            }
        }
        frontier = std::move(further);
    }
}

void ResearchObjectUI::ShowOnly(const Engine::Ref<Engine::Object>& look) {
    for (const Engine::Ref<Engine::Object>& each : {_UnlockedObjs, _BuyObjs, _LockedObjs}) {
        each->SetActive(each == look);
    }
}

void ResearchObjectUI::OnPointerClick(const Engine::PointerEvent& event) {
    if (!event.Dragged) {
        ResearchComponentInfo::Instance->Open(*this);
    }
}

Engine::Task<> ResearchObjectUI::Buy(Action onSuccess, Action onFail) {
    if (!GetCanBeBought()) {
        co_return;
    }
    // What has been paid for is granted even when the screen has gone meanwhile.
    const Action bought = [self = Engine::Ref<ResearchObjectUI>(this), component = ResearchObjectData, onSuccess] {
        // `OnBuySuccessfull` calls `OnBuy` itself, so the component is granted once on either
        // path.
        self ? self->OnBuySuccessfull() : component->OnBuy();
        AnnounceResearch(*component);
        Notify(onSuccess);
    };
    const Action refused = [onFail] {
        // The caller goes first, so that the popup is closed before the offer of the shop opens.
        Notify(onFail);
        OfferShop();
    };
    co_await PlayfabManager::Instance->BuyResearch(ResearchObjectData->GetPrice(), ResearchObjectData->ID, bought,
                                                   refused);
}

void ResearchObjectUI::OnBuySuccessfull() {
    StateUnlocked();
    ResearchObjectData->OnBuy();
    // The records change before the refresh, so that cards which read them again find the
    // component researched.
    ResearchTreeManager::Instance->RefreshCategory(ResearchCateroryData->ID);
    _isBought = true;
}

} // namespace Quorvex
