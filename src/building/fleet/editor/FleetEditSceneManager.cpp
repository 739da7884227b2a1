/*
 * Runs the fleet editor: it fills the list and the board from the owner's ship slots and handles
 * naming, selling, clearing and saving. Changes go to a working copy in `PersistentData`, which
 * `ActiveFleet` also points to and which carries the layout through visits to the ship editor and
 * the shop. A rebuild empties everything, waits `RebuildFrames` and fills it again, and
 * `_rebuilding` blocks saving in between. `CreateFleet` writes the result to the player's first
 * fleet and sends it to the server. The challenge editor overrides some steps and shares the rest.
 */
#include "building/fleet/editor/FleetEditSceneManager.h"

#include "base/Log.h"
#include "building/Naming.h"
#include "building/fleet/editor/FleetGrid.h"
#include "building/fleet/editor/GridShip.h"
#include "building/fleet/editor/ShipFleetMenu.h"
#include "building/fleet/editor/SlotCards.h"
#include "building/fleet/editor/UIShipCard.h"
#include "building/fleet/shop/BuyShipSlot.h"
#include "core/loading/LoadingScreen.h"
#include "core/loading/SceneLoader.h"
#include "core/localization/Localization.h"
#include "core/ui/ClearChildren.h"
#include "core/ui/dialogs/InfoBox.h"
#include "core/ui/dialogs/InputTextPrompt.h"
#include "core/ui/dialogs/Prompt.h"
#include "data/PersistentData.h"
#include "engine/assets/Assets.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "online/backend/PlayfabManager.h"
#include "progression/rewards/RewardLook.h"
#include "progression/rewards/effects/UIEffectsController.h"

namespace Quorvex {
namespace {

PersistentData& Data() {
    return *PersistentData::Instance;
}

void CloseLoadingScreen() {
    LoadingScreen::Instance->Close();
}

} // namespace

void FleetEditSceneManager::OnStart() {
    // The loading screen is closed by the callback, once the cards and ships are in place.
    InitializeFleetEditScene(CloseLoadingScreen);
    FleetGrid::Instance->SetCommandPoints();
}

// Code shared with the challenge editor has to go through this method, as that editor returns a
// different player.
AllPlayerData& FleetEditSceneManager::Owner() const {
    return *Data().AllPlayerData;
}

void FleetEditSceneManager::InitializeFleetEditScene(Action onFinish) {
    // These lists refer to the cards that are about to be destroyed, so they are emptied first.
    UIShipCards.clear();
    BuyShipCards.clear();
    ClearListAndGrid();
    // Runs some frames later, so it takes over `onFinish` by value. An empty callback is allowed.
    const auto fill = [this, onFinish = std::move(onFinish)] {
        AddSlotCards(true);
        ShowOwnControls();
        if (onFinish) {
            onFinish();
        }
    };
    PersonalUtility::DelayByFrames(fill, RebuildFrames, *this);
}

void FleetEditSceneManager::ClearListAndGrid() {
    // From here on the board is empty or half filled. Without the flag, `KeepLayout` could write
    // that state over the working copy and the layout would be lost.
    _rebuilding = true;
    ClearChildren(*_ShipFleetMenuContents);
    for (GridShip* ship : PersonalUtility::FindComponentsInScene<GridShip>()) {
        // A ship that has no position yet occupies no fields, so there are none to release.
        if (ship->PositionSet) {
            FleetGrid::Instance->ClearFields(*ship);
        }
        ship->GetObject().Destroy();
    }
}

// Makes one card per slot, in slot order: IDs "a", "", "b" give a ship, a buy card with index 1
// and another ship. With `listCards` false the cards appear on screen but are not recorded in the
// two lists.
void FleetEditSceneManager::AddSlotCards(bool listCards) {
    auto& workingCopy = Data().FleetEditConfigurationData;
    if (!workingCopy) {
        // The player came through the ship shop, and not from the home screen.
        workingCopy = std::make_shared<FleetConfigurationData>(*Owner().PlayerDataPublic->PlayerFleeets.at(0));
    }
    ActiveFleet = workingCopy;

    const std::vector<Slot>& slots = Owner().PlayerData.ShipSlots;
    for (int index = 0; index < std::ssize(slots); ++index) {
        if (!slots[index].AssignedID.empty()) {
            AddShipCard(slots[index].AssignedID, listCards);
            continue;
        }
        BuyShipCard& card = _BuyShipCardPrefab.Instantiate(_ShipFleetMenuContents.Get());
        card.SlotIndex = index;
        if (listCards) {
            BuyShipCards.emplace_back(card);
        }
    }
    // Cleared last, when all ships of the layout are back on the board and it may be saved again.
    _rebuilding = false;
}

void FleetEditSceneManager::AddShipCard(const std::string& playerShipID, bool listCard) {
    const auto build = Owner().PlayerDataPublic->FindShip(playerShipID);
    // An ID without a ship and a ship that cannot be converted both end as null here. Such a slot
    // gets a warning and no card.
    const auto ship = build ? build->ToShipData() : nullptr;
    if (!ship) {
        Base::Log::Warning("A ship slot holds {}, which is no known ship.", playerShipID);
        return;
    }
    UIShipCard& card = _ShipFleetMenuPrefab.Instantiate(_ShipFleetMenuContents.Get());
    if (listCard) {
        UIShipCards.emplace_back(card);
    }
    // The card needs its ship before `InstantiateGridShip` makes a board ship from it.
    card.SetData(ship);

    // Whether a ship is on the board is decided by the working copy: without an entry there, it
    // stays in the list alone.
    const auto entry = std::ranges::find(ActiveFleet->ShipsList, playerShipID, &ShipInFleetData::ShipDataUniqueID);
    if (entry == ActiveFleet->ShipsList.end()) {
        card.Deactivate();
        return;
    }
    card.Activate();
    GridShip& gridShip = ShipFleetMenu::Instance->InstantiateGridShip(card);
    // The ship has to be in its place before its fields are filled.
    FleetGrid::Instance->SetGridShipPosition(gridShip, entry->LocalPosition);
    FleetGrid::Instance->FillFields(gridShip);
}

void FleetEditSceneManager::ShowOwnControls() {
    const auto slotCount = static_cast<int>(Owner().PlayerData.ShipSlots.size());
    // There is one price per possible slot. With 4 slots and 6 prices the card offers index 4, the
    // fifth slot; with 6 slots there is nothing left to unlock and no card.
    if (slotCount < std::ssize(Data().DataHolder.ShipSlotPrices)) {
        _UnlockShipCardPrefab.Instantiate(_ShipFleetMenuContents.Get()).SlotIndex = slotCount;
    }
    _NameInput->SetTextWithoutNotify(ActiveFleet->FleetName);
    _BuyButton->GetObject().SetActive(!BuyShipCards.empty());
    if (!BuyShipCards.empty()) {
        // The button sells into the first empty slot in slot order.
        _BuyButton->SlotIndex = BuyShipCards.front()->SlotIndex;
    }
}

// Writes the board into the working copy. To be called before leaving the scene or rebuilding, as
// both would lose moves made since the last call.
void FleetEditSceneManager::KeepLayout() {
    if (!_rebuilding) {
        FleetGrid::Instance->SaveFleetData(*Data().FleetEditConfigurationData);
    }
}

// Adds up the working copy and not the board, so moves count after `KeepLayout`. Entries whose
// ship is not found add nothing: costs of 3 and 5 and an unknown ship give 8.
int FleetEditSceneManager::GetFleetCommandPoints() const {
    int sum = 0;
    for (const ShipInFleetData& entry : Data().FleetEditConfigurationData->ShipsList) {
        if (const auto ship = entry.GetPlayerShipData(Owner().PlayerDataPublic)) {
            sum += ship->CommandPoints();
        }
    }
    return sum;
}

void FleetEditSceneManager::InputField_NameFleet(const Engine::InputField& inputField) {
    // There is no fleet to name until the first `AddSlotCards` has run.
    if (ActiveFleet) {
        ActiveFleet->FleetName = inputField.GetText();
    }
}

// Stores the prompt's text where `CheckIfValidName` reads it, so it has to run before that check.
void FleetEditSceneManager::TextPromptInput(const std::string& text) {
    ActiveFleet->FleetName = text;
    _NameInput->SetTextWithoutNotify(text);
}

void FleetEditSceneManager::Button_CreateFleet() {
    // During a rebuild the board does not hold the whole fleet, and saving would store the gap.
    if (_rebuilding) {
        return;
    }
    if (Naming::IsLongEnough(ActiveFleet->FleetName)) {
        CreateFleet();
        return;
    }
    // An empty name just opens the prompt. One such as "Ab" also gets the error text, which needs
    // the prompt to be open and so follows `AskForName`.
    const bool tooShort = !ActiveFleet->FleetName.empty();
    AskForName();
    if (tooShort) {
        Naming::ShowTooShort();
    }
}

void FleetEditSceneManager::AskForName() {
    InputTextPrompt::Instance->Show(
        Localization::GetText("Name your fleet"), Localization::GetText("Enter fleet name..."),
        [this](const std::string& text) { TextPromptInput(text); }, [this] { return CheckIfValidName(); });
}

// The result speaks for the name alone: after true, `CreateFleet` may still have turned down the
// fleet itself.
bool FleetEditSceneManager::CheckIfValidName() {
    if (Naming::IsLongEnough(ActiveFleet->FleetName)) {
        CreateFleet();
        return true;
    }
    if (ActiveFleet->FleetName.empty()) {
        InputTextPrompt::Instance->ShowErrorText(Localization::GetText("Please input a valid name!"));
    } else {
        Naming::ShowTooShort();
    }
    return false;
}

void FleetEditSceneManager::CreateFleet() {
    // Checked before anything is written, so a refused fleet leaves the stored one unchanged.
    if (!FleetGrid::Instance->IsFleetValid(*Data().AllPlayerData)) {
        return;
    }
    const auto fleet = Data().AllPlayerData->PlayerDataPublic->PlayerFleeets.at(0);
    FleetGrid::Instance->SaveFleetData(*fleet);
    // The board knows nothing of the name, which comes from the working copy.
    fleet->FleetName = ActiveFleet->FleetName;

    LoadingScreen::Instance->Show(0.0f, {}, true);
    // The callback holds the fleet by shared pointer, so it stays alive until the answer comes.
    // The profile is turned into JSON after the fleet has been written, so the upload contains the
    // new layout, and the scene changes last.
    PlayfabManager::Instance->AddFleet(fleet, Engine::Guarded(this, [this, fleet] {
                                           FleetGrid::Instance->SaveFleetData(*fleet);
                                           OnFleetSave.Raise();
                                           PlayfabManager& client = *PlayfabManager::Instance;
                                           client.CreateOrReplacePlayerData_MongoDB(
                                               client.MyPlayFabID, Data().AllPlayerData->GetPlayerPublicDataJson());
                                           SceneLoader::LoadScene(SceneNames::Fleet);
                                       }));
}

// Leaves without writing to the stored fleet, which keeps its last saved layout.
void FleetEditSceneManager::Button_Close() {
    Prompt::Instance->Show(
        Localization::GetText("Close fleet edit screen?"),
        Localization::GetText("Are you sure you want close the screen. You will lose all changes you made?"),
        [] { SceneLoader::LoadScene(SceneNames::Fleet); });
}

void FleetEditSceneManager::Button_ClearGrid() {
    // Looks up the ships when the player confirms, so it works on what is on the board at that
    // moment. The working copy keeps the old layout until the next `KeepLayout`.
    const auto clear = [] {
        for (GridShip* ship : PersonalUtility::FindComponentsInScene<GridShip>()) {
            // Brings the ship's card back in the list, from where it can be placed again.
            ship->ShipFleetMenuUI->GetObject().SetActive(true);
            FleetGrid::Instance->ClearFields(*ship);
            ship->GetObject().Destroy();
        }
    };
    Prompt::Instance->Show(Localization::GetText("Clear all fields?"),
                           Localization::GetText("Are you sure you want to clear the grid?"), clear);
}

void FleetEditSceneManager::EditShip(const std::string& playerShipID) {
    OpenShipEditor(playerShipID, SceneNames::ShipEdit);
}

void FleetEditSceneManager::OpenShipEditor(const std::string& playerShipID, const char* sceneName) {
    KeepLayout();
    // The next scene finds its ship here, so this has to be set before the scene is loaded.
    Data().ActiveShipData = Owner().PlayerDataPublic->FindShip(playerShipID);
    SceneLoader::LoadScene(sceneName);
}

void FleetEditSceneManager::BuyShip(int slotIndex) {
    OpenShipShop(slotIndex, SceneNames::ShipShop);
}

void FleetEditSceneManager::OpenShipShop(int slotIndex, const char* sceneName) {
    KeepLayout();
    Data().ActiveSlotIndex = slotIndex;
    SceneLoader::LoadScene(sceneName);
}

// Removes the ship after the server has agreed. The ID is copied into the callback, which must not
// depend on the card still being there.
void FleetEditSceneManager::SellShip(UIShipCard& shipCard, Engine::RectTransform& scrollMenuRect) {
    LoadingScreen::Instance->Show(0.0f, {}, true);
    const Sale sale = BeginSale(shipCard, scrollMenuRect);
    const auto onSold = [editor = Engine::Ref(this), sale, id = shipCard.ShipData->PlayerShipID] {
        // The account is updated even if the player has left the editor by then. Just the display
        // depends on the editor.
        RemoveShip(*Data().AllPlayerData, id);
        if (editor) {
            // Keeps unsaved moves, because the rebuild in `FinishSale` draws the board from the
            // working copy.
            editor->KeepLayout();
            editor->FinishSale(sale, CloseLoadingScreen);
        }
    };
    const auto onRefused = [] {
        InfoBox::Instance->Show(Localization::GetText("Sell Ship Failed"),
                                Localization::GetText("Failed to sell your ship, problems with server") + "\n" +
                                    Localization::GetText("Try again"));
    };
    PlayfabManager::Instance->SellShip(shipCard.ShipData, onSold, onRefused);
}

// Records what the rebuild will destroy: the card's position, held by an object outside the list,
// and how far the list was scrolled. The rectangle passed in must contain a `ScrollRect`.
FleetEditSceneManager::Sale FleetEditSceneManager::BeginSale(const UIShipCard& shipCard,
                                                             const Engine::RectTransform& scrollMenuRect) {
    Engine::Object& anchor = Engine::Object::Create("SaleAnchor");
    anchor.GetTransform().SetPosition(Engine::RectOf(shipCard).WorldCenter());
    auto* list = scrollMenuRect.GetObject().GetInChildren<Engine::ScrollRect>();
    return {anchor, list, list->VerticalNormalizedPosition()};
}

// Takes the ship out of the slots, the ships and the first fleet. The slot itself stays and
// becomes a buy card. `playerShipID` must not refer to a string inside this data, since clearing
// the slot would empty it before the later comparisons.
void FleetEditSceneManager::RemoveShip(AllPlayerData& player, const std::string& playerShipID) {
    for (Slot& slot : player.PlayerData.ShipSlots) {
        if (slot.AssignedID == playerShipID) {
            slot.AssignedID.clear();
        }
    }
    PlayerDataPublic& profile = *player.PlayerDataPublic;
    std::erase_if(profile.PlayerShips, [&](const auto& ship) { return ship->UniqueID == playerShipID; });
    std::erase_if(profile.PlayerFleeets.at(0)->ShipsList,
                  [&](const ShipInFleetData& entry) { return entry.ShipDataUniqueID == playerShipID; });
}

void FleetEditSceneManager::FinishSale(const Sale& sale, Action onFinish) {
    // Passes no callback, because `onFinish` has to wait for the coins and the scroll position
    // below.
    InitializeFleetEditScene({});
    const auto payOut = [sale, onFinish = std::move(onFinish)] {
        const RewardLook coins = RewardLook::Of(RewardType::Coin);
        UIEffectsController::Instance->RewardBurstEffect(
            {.Type = RewardType::Coin,
             .Effect = coins.Effect,
             .Sprite = Engine::Assets::Get().LoadNow<const Engine::Sprite>(coins.Image)},
            sale.Anchor->GetTransform());
        sale.List->SetVerticalNormalizedPosition(sale.ScrollPosition);
        sale.Anchor->Destroy();
        if (onFinish) {
            onFinish();
        }
    };
    // One frame more than the rebuild waits, so the list is filled again before its scroll
    // position is restored.
    PersonalUtility::DelayByFrames(payOut, RebuildFrames + 1, *this);
}

} // namespace Quorvex
