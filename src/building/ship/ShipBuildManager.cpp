/*
 * Runs the ship editor: ShowShip creates the displayed ship from the working data, and OnShipReady
 * finishes the view once that ship has been assembled. Changes of equipment go through Fit or
 * AutoEquip, then ReequipShip, and end in SetStats, which reads the figures back from ActiveShip.
 * Button_Save checks power, mass and name in that order before SaveShipChanges sends the record to
 * the backend. The drag helpers find the slot under the pointer and tell which component is in
 * hand. Much of this runs in callbacks, so the figures are current only after the last one.
 */
#include "building/ship/ShipBuildManager.h"

#include "base/NumberFormat.h"
#include "battle/opponents/BotAutomaticConfigurator.h"
#include "building/Naming.h"
#include "building/ship/CircleStat.h"
#include "building/ship/SlotLook.h"
#include "building/ship/UIShip.h"
#include "building/ship/UI_ShipField.h"
#include "building/ship/UpgradePanel.h"
#include "building/ship/camera/CameraMover.h"
#include "building/ship/camera/ShipEditCameraController.h"
#include "building/ship/picker/ComponentCategories.h"
#include "building/ship/picker/ComponentUI.h"
#include "building/ship/picker/ComponentsPanel.h"
#include "core/loading/LoadingScreen.h"
#include "core/loading/SceneLoader.h"
#include "core/localization/Localization.h"
#include "core/ui/Kit.h"
#include "core/ui/RefusalNote.h"
#include "core/ui/dialogs/InfoBox.h"
#include "core/ui/dialogs/InputTextPrompt.h"
#include "core/ui/dialogs/Prompt.h"
#include "core/ui/widgets/Dropdown.h"
#include "data/PersistentData.h"
#include "engine/input/Input.h"
#include "online/backend/PlayfabManager.h"
#include "ships/models/ShipModel.h"

namespace Quorvex {
namespace {

/// The tactics that the player may choose are the first three.
constexpr int TacticCount = 3;

void RefuseSave(std::string_view reason) {
    InfoBox::Instance->Show(Localization::GetText("Can not create ship!"), Localization::GetText(reason));
}

std::string CoinPrice(int coins) {
    return Kit::WithIcon(Theme::Icon::Coins, std::to_string(coins));
}

} // namespace

void ShipBuildManager::OnStart() {
    ShowShip(PersistentData::Instance->AllPlayerData, Test ? TestShipData : LoadWorkingShip(), SceneNames::FleetEdit);
}

std::shared_ptr<ShipData> ShipBuildManager::LoadWorkingShip() {
    const auto& record = PersistentData::Instance->ActiveShipData;
    return record ? record->ToShipData() : nullptr;
}

void ShipBuildManager::ShowShip(std::shared_ptr<AllPlayerData> player, std::shared_ptr<ShipData> ship,
                                const char* wayBack) {
    // Leaving here happens before ActiveShip is created, so it stays empty until the other scene
    // has loaded.
    if (!player || !Ship::CanAssemble(ship.get())) {
        SceneLoader::LoadScene(wayBack);
        return;
    }
    ActivePlayerData = std::move(player);
    ActiveShip = _ShipTemplate.Instantiate();
    ActiveShip->OnDamageUpgraded.Add(this, &ShipBuildManager::SetStats);
    // The ship's data must be in place when this call returns, though the ship may be ready only
    // later: the upgrade entry and the auto-equip price below read ActiveShip->ShipData straight
    // away.
    ActiveShip->AssignShipData(ship, ActivePlayerData->PlayerDataPublic,
                               Engine::Guarded(this, [this] { OnShipReady(); }));

    Kit::SetKey(*_HullText, ship->SizeName);
    // An unnamed ship skips this, which leaves _nameChanged false and makes Button_Save ask for a
    // name.
    if (!ship->Name.empty()) {
        _NameField->SetTextWithoutNotify(ship->Name);
        ApplyName(ship->Name);
    }
    // A tactic beyond the first three has no entry to select, so the dropdown is left as it is.
    if (const int tactic = static_cast<int>(ship->MovementTactic); tactic < TacticCount) {
        _ShipTacticsDropdown->SetActiveItem(*_ShipTacticsDropdown->DropdownItems[tactic]);
    }
    ShowUpgradeEntry();
    _AutoEquipPriceText->SetText(CoinPrice(AutoEquipPrice()));
}

void ShipBuildManager::OnShipReady() {
    SetStats();
    ActiveShip->GetTransform().SetEulerAngles({0.0f, -90.0f, 0.0f});
    if (ActiveShip->ShipModel) {
        ActiveShip->ShipModel->GetTransform().SetLocalPosition({});
    }
    CameraMover::Instance->CameraDistance = ActiveShip->ShipData->ModelCameraDistance;
    ShipEditCameraController::Instance->Init(*ActiveShip);
    // The loading screen goes only now, when the figures, the model and the camera are all set.
    LoadingScreen::Instance->Close();
}

void ShipBuildManager::SetStats() {
    const UIShip& ship = *ActiveShip;
    SetPowerFill();
    SetMassFill();
    _HealthText->SetText(Base::FormatGeneral(ship.Health));
    _ShieldsStat->SetText(Base::FormatGeneral(ship.Shields));
    _ArmorStat->SetText(Base::FormatGeneral(ship.Armor));
    _AntiMissileStat->SetText(Base::FormatGeneral(ship.MissileDefenceAmmo));
    _EvasionStat->SetText(Base::FormatN2(ship.EvasionChance() * 100.0f) + "%");
    _BallisticStat->SetText(Base::FormatN0(ship.BallisticDamage));
    _EnergyStat->SetText(Base::FormatN0(ship.EnergyDamage));
    _MissileStat->SetText(Base::FormatN0(ship.MissileDamage));
    // Levels are stored from zero, so a stored 0 is shown as level 1.
    _ShipLevelText->SetText(
        Localization::Format("{0}: {1}", Localization::GetText("Level"), ship.ShipData->ShipLevel + 1));
}

void ShipBuildManager::SetPowerFill() {
    _PowerFill->SetValue(ActiveShip->UsedPower, ActiveShip->AvailablePower);
}

void ShipBuildManager::SetMassFill() {
    _MassFill->SetValue(ActiveShip->UsedMass, ActiveShip->AvailableMass);
}

void ShipBuildManager::ShowUpgradeEntry() {
    const DataHolder& tables = PersistentData::Instance->DataHolder;
    // This is the stored number of the next level. At the last level the tables have no such
    // entry, so the price is looked up only after the check.
    const int next = ActiveShip->ShipData->ShipLevel + 1;
    _UpgradeButton->SetActive(tables.HasShipLevel(next));
    if (tables.HasShipLevel(next)) {
        _UpgradePrice->SetText(CoinPrice(tables.GetUpgradeStats(next).CoinPrice));
    }
}

void ShipBuildManager::InputField_NameYourShip(const Engine::InputField& input) {
    ApplyName(input.GetText());
}

void ShipBuildManager::OnPromptTextInput(const std::string& text) {
    _NameField->SetTextWithoutNotify(text);
    ApplyName(text);
}

// A name that is long enough goes into the active record at once, without waiting for a save. One
// that is too short leaves the record's earlier name alone and is kept only in _tmpShipName, where
// ConfirmName tests it.
void ShipBuildManager::ApplyName(const std::string& name) {
    _tmpShipName = name;
    _nameChanged = Naming::IsLongEnough(name);
    if (const auto& record = PersistentData::Instance->ActiveShipData; record && _nameChanged) {
        record->Name = name;
    }
}

void ShipBuildManager::OnShipTacticsChange(int value) {
    // Values outside the three choices are ignored, so the cast below cannot produce a tactic the
    // player may not choose.
    if (value >= 0 && value < TacticCount) {
        ActiveShip->ShipData->MovementTactic = static_cast<RangeTactic>(value);
    }
}

void ShipBuildManager::Button_Save() {
    // Only going beyond a limit is refused: 100 used of 100 passes. When both limits are exceeded,
    // the player hears of the power first.
    if (ActiveShip->UsedPower > ActiveShip->AvailablePower) {
        RefuseSave("Not enough power. Add more reactors");
    } else if (ActiveShip->UsedMass > ActiveShip->AvailableMass) {
        RefuseSave("Too much mass. Upgrade or add more thrusters");
    } else if (_nameChanged) {
        SaveShipChanges();
    } else {
        // The prompt belongs to this scene, so it cannot outlive the manager.
        InputTextPrompt::Instance->Show(
            Localization::GetText("Name your ship"), Localization::GetText("Ship Name"),
            [this](const std::string& text) { OnPromptTextInput(text); }, [this] { return ConfirmName(); });
    }
}

// Relies on OnPromptTextInput having passed the typed text to ApplyName. Power and mass are not
// tested again, since Button_Save did so before it opened the prompt.
bool ShipBuildManager::ConfirmName() {
    if (!Naming::IsLongEnough(_tmpShipName)) {
        Naming::ShowTooShort();
        return false;
    }
    SaveShipChanges();
    return true;
}

std::shared_ptr<PlayerShipData> ShipBuildManager::RecordOfWorkingShip() {
    const auto& active = PersistentData::Instance->ActiveShipData;
    if (!active || !active->GetCachedShipData()) {
        return nullptr;
    }
    // A fresh record is built from the working ship, so the active one stays unchanged until
    // ApplyChanges. The id and name belong to the record and not to the ship data, hence the two
    // copies below.
    auto record = std::make_shared<PlayerShipData>(*active->GetCachedShipData());
    record->UniqueID = active->UniqueID;
    record->Name = active->Name;
    return record;
}

void ShipBuildManager::SaveShipChanges() {
    const std::shared_ptr<PlayerShipData> record = RecordOfWorkingShip();
    // Returns before the loading screen is shown, as no callback would follow to leave it.
    if (!record) {
        return;
    }
    LoadingScreen::Instance->Show(0.0f, {}, true);
    // Runs when the backend has answered, by which time the editor may be gone. The record is
    // therefore held by the callback itself, and its changes are applied and sent either way; only
    // the event and the scene change depend on the editor.
    const auto onSaved = [editor = Engine::Ref(this), active = PersistentData::Instance->ActiveShipData] {
        // Must come before the public data is turned into JSON below, so that the upload can
        // include the saved ship.
        active->ApplyChanges();
        if (editor) {
            editor->OnShipSave.Raise();
        }
        const AllPlayerData& player = *PersistentData::Instance->AllPlayerData;
        PlayfabManager::Instance->CreateOrReplacePlayerData_MongoDB(player.PlayerDataPublic->PlayfabID,
                                                                    player.GetPlayerPublicDataJson());
        if (editor) {
            SceneLoader::LoadScene(SceneNames::FleetEdit);
        }
    };
    PlayfabManager::Instance->AddShip(record, onSaved);
}

// Only compares and takes nothing. A balance equal to the price is enough.
bool ShipBuildManager::CheckCoins(int price) {
    if (PersistentData::Instance->AllPlayerData->PlayerData.Coins >= price) {
        return true;
    }
    InfoBox::Instance->Show(Localization::GetText("Not enough currency!"),
                            Localization::GetText("You don't have enough currency!") + "\n" +
                                Localization::GetText("Visit the shop to buy more?"));
    return false;
}

// Every slot of the hull counts, filled or empty: 12 slots at 50 coins each would cost 600.
int ShipBuildManager::AutoEquipPrice() const {
    const int slots = static_cast<int>(ActiveShip->ShipData->Fields.size());
    return slots * PersistentData::Instance->DataHolder.AutoEquipSlotPrice;
}

void ShipBuildManager::Button_AutoEquip() {
    const int price = AutoEquipPrice();
    if (CheckCoins(price)) {
        Prompt::Instance->Show(
            Localization::GetText("Auto Equip Your Ship?"),
            Localization::GetText("This will override any components you have currently equipped. Proceed?"),
            [this, price] { BuyAutoEquip(price); });
    }
}

void ShipBuildManager::BuyAutoEquip(int price) {
    // The ship is equipped only in the callback, after the backend has handled the payment.
    PlayfabManager::Instance->AutoEquip(
        price, Engine::Guarded(this, [this] { AutoEquip(*PersistentData::Instance->AllPlayerData); }));
}

void ShipBuildManager::Button_TutorialAutoEquip() {
    AutoEquip(*PersistentData::Instance->AllPlayerData);
}

void ShipBuildManager::AutoEquip(const AllPlayerData& data) {
    // The configurator works directly on the working ship's data. The same data is then assigned
    // again so that the displayed ship is rebuilt from it, and only after that are the components
    // equipped and the figures refreshed.
    BotAutomaticConfigurator::AutoEquip(*ActiveShip->ShipData, data.PlayerData);
    ActiveShip->AssignShipData(ActiveShip->ShipData, data.PlayerDataPublic,
                               Engine::Guarded(this, [this] { ReequipShip(); }));
}

void ShipBuildManager::Button_UpgradeShip() {
    UpgradePanel::Instance->ShowPopup();
}

void ShipBuildManager::ClearSelectionTrigger() {
    ComponentUI::Deselect();
    ComponentsPanel::Instance->Close();
    ComponentCategories::Instance->OpenAll();
}

void ShipBuildManager::Fit(UI_ShipField& slot, const ShipComponentData& component) {
    slot.AssignComponent(component, Engine::Guarded(this, [this] { ReequipShip(); }));
}

// The figures are read in the callback, since they are up to date only once the components have
// been equipped.
void ShipBuildManager::ReequipShip() {
    ActiveShip->ReequipComponents(Engine::Guarded(this, [this] { SetStats(); }));
}

UI_ShipField* ShipBuildManager::SlotUnderPointer(FieldType type) const {
    if (PointerInScrollView) {
        return nullptr;
    }
    // Hits of other objects and of slots of another kind are passed over, not taken as an end. If
    // the pointer hits a picture, then a slot of another kind, then a matching slot, the third is
    // returned.
    for (const Engine::Object* hit : GraphicRaycaster->Raycast(Engine::Input::PointerPosition())) {
        if (auto* slot = hit->Get<UI_ShipField>(); slot != nullptr && slot->SlotType() == type) {
            return slot;
        }
    }
    return nullptr;
}

// Does not look for a matching slot under the pointer, so it suits only a drop for which
// SlotUnderPointer gave null.
void ShipBuildManager::ExplainRefusedDrop(FieldType type) const {
    if (PointerInScrollView || !ActiveShip) {
        return;
    }
    const Vector2 pointer = Engine::Input::PointerPosition();
    const std::string kind = Localization::GetText(SlotLook::NameOf(type));
    const auto& slots = ActiveShip->uI_ShipFields;
    // Tested before the pointer's position matters, so a hull without such a slot gets this note
    // wherever outside the list the part is dropped. Empty entries in the slot list are skipped.
    if (std::ranges::none_of(slots, [type](const auto& slot) { return slot && slot->SlotType() == type; })) {
        RefusalNote::Show(pointer, Localization::Format("This hull has no {0} slot.", kind));
        return;
    }
    for (const Engine::Object* hit : GraphicRaycaster->Raycast(pointer)) {
        if (const auto* slot = hit->Get<UI_ShipField>(); slot != nullptr && slot->SlotType() != type) {
            // The note names the kind of the dropped part, not that of the slot it was dropped on.
            RefusalNote::Show(pointer, Localization::Format("This part fits only a {0} slot.", kind));
            return;
        }
    }
}

const ShipComponentData* ShipBuildManager::ComponentInHand() const {
    // A dragged component wins over the selected card. With neither, the second branch returns
    // CarriedComponent, which is then null.
    return CarriedComponent == nullptr && ComponentUI::CurrentActive ? &ComponentUI::CurrentActive->Data()
                                                                     : CarriedComponent;
}

} // namespace Quorvex
