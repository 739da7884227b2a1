#pragma once

#include "core/framework/SceneSingleton.h"
#include "data/records/ShipData.h"
#include "engine/scene/Template.h"

namespace Engine {
class Canvas;
class InputField;
class RectTransform;
class Text;
} // namespace Engine

namespace Quorvex {

class CircleStat;
class Dropdown;
class UIShip;
class UI_ShipField;
struct AllPlayerData;
struct PlayerShipData;

/// The ship editor: shows the ship in `PersistentData::ActiveShipData`, keeps its figures up to date, and saves it.
/// Every change goes into that record's working ship at once, and into the record itself only with a save.
class ShipBuildManager : public SceneSingleton<ShipBuildManager> {
public:
    /// Fills the scene `SceneNames::ShipEdit`.
    static void BuildScene();

    /// Shows the gauges and figures of the ship as it is now.
    void SetStats();
    void SetPowerFill();
    void SetMassFill();
    /// Shows the price of the ship's next level, or hides the entry when there is none.
    void ShowUpgradeEntry();

    void InputField_NameYourShip(const Engine::InputField& input);
    void OnPromptTextInput(const std::string& text);
    /// 0, 1 and 2 are close, medium and long range.
    void OnShipTacticsChange(int value);

    virtual void SaveShipChanges();
    virtual void Button_Save();
    virtual void Button_AutoEquip();
    virtual void AutoEquip(const AllPlayerData& data);
    /// Free, and without asking.
    void Button_TutorialAutoEquip();
    void Button_UpgradeShip();
    void ClearSelectionTrigger();

    /// Mounts the component, then works out the ship's figures anew.
    void Fit(UI_ShipField& slot, const ShipComponentData& component);
    void ReequipShip();
    /// Null when there is none of this kind, or the component list lies over it.
    UI_ShipField* SlotUnderPointer(FieldType type) const;
    /// Says at the pointer why a part of this kind that was dropped there was not fitted: the hull has no slot for
    /// it, or the slot there is of another kind. A drop back into the list, or on nothing, is no refusal.
    void ExplainRefusedDrop(FieldType type) const;
    /// The one being dragged, else that of the selected card, else null.
    const ShipComponentData* ComponentInHand() const;

    /// Whether the player has the coins; if not, says so.
    static bool CheckCoins(int price);
    /// The working ship as it would be stored, under the active record's id and name. Null when there is none, as
    /// with `Test` set.
    static std::shared_ptr<PlayerShipData> RecordOfWorkingShip();

    /// For development: shows `TestShipData` instead of the active record.
    bool Test = false;
    std::shared_ptr<ShipData> TestShipData;
    /// Whose research the picker offers.
    std::shared_ptr<AllPlayerData> ActivePlayerData;
    Engine::Ref<UI_ShipField> CurrentSelecterShipField;
    Engine::Ref<UIShip> ActiveShip;
    // The parents of a dragged card and of a dragged slot.
    Engine::Ref<Engine::Object> DragComponentContainer;
    Engine::Ref<Engine::Object> DragComponentWorldContainer;
    /// The canvas of the slot overlays.
    Engine::Ref<Engine::Canvas> GraphicRaycaster;
    bool PointerInScrollView = false;
    const ShipComponentData* CarriedComponent = nullptr;
    /// The backend has taken the ship.
    Engine::Event<> OnShipSave;

protected:
    /// Builds the scene around this manager; the view switch joins the row of the scene's top bar.
    void BuildLayout(Engine::RectTransform& topBarRow);
    void OnStart() override;
    /// Without a player, or a ship that can be shown, it goes to `wayBack` instead.
    void ShowShip(std::shared_ptr<AllPlayerData> player, std::shared_ptr<ShipData> ship, const char* wayBack);
    /// Null without an active record.
    static std::shared_ptr<ShipData> LoadWorkingShip();

    Engine::Ref<Engine::Object> _UpgradeButton;
    Engine::Ref<Engine::Text> _AutoEquipPriceText;

private:
    void BuildShipPanel(Engine::RectTransform& panel);
    void BuildActionPanel(Engine::RectTransform& panel);
    void OnShipReady();
    void ApplyName(const std::string& name);
    bool ConfirmName();
    int AutoEquipPrice() const;
    void BuyAutoEquip(int price);

    Engine::Template<UIShip> _ShipTemplate;
    Engine::Ref<CircleStat> _PowerFill;
    Engine::Ref<CircleStat> _MassFill;
    Engine::Ref<Engine::Text> _HullText;
    Engine::Ref<Engine::Text> _HealthText;
    Engine::Ref<Engine::Text> _ShieldsStat;
    Engine::Ref<Engine::Text> _ArmorStat;
    Engine::Ref<Engine::Text> _AntiMissileStat;
    Engine::Ref<Engine::Text> _EvasionStat;
    Engine::Ref<Engine::Text> _BallisticStat;
    Engine::Ref<Engine::Text> _EnergyStat;
    Engine::Ref<Engine::Text> _MissileStat;
    Engine::Ref<Engine::Text> _ShipLevelText;
    Engine::Ref<Engine::InputField> _NameField;
    Engine::Ref<Dropdown> _ShipTacticsDropdown;
    Engine::Ref<Engine::Text> _UpgradePrice;
    /// The present name is long enough.
    bool _nameChanged = false;
    std::string _tmpShipName;
};

} // namespace Quorvex
