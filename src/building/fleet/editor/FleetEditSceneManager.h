#pragma once

#include "core/framework/SceneSingleton.h"
#include "engine/scene/Template.h"

namespace Engine {
class InputField;
class RectTransform;
class ScrollRect;
} // namespace Engine

namespace Quorvex {

struct AllPlayerData;
class BuyShipCard;
class BuyShipSlot;
struct FleetConfigurationData;
class ThemedButton;
class UIShipCard;
class UnlockShipCard;

/// The fleet editor: a card for each of the player's ship slots, beside the board. It works on the copy
/// `PersistentData::FleetEditConfigurationData`, and writes the board into that before every trip to another screen.
/// Only a save changes the fleet in use.
class FleetEditSceneManager : public SceneSingleton<FleetEditSceneManager> {
public:
    using Action = std::function<void()>;

    /// Fills the scene `SceneNames::FleetEdit`.
    static void BuildScene();

    /// Rebuilds the list and the board from the records, which takes three frames.
    virtual void InitializeFleetEditScene(Action onFinish);
    /// Saves the board as the fleet in use.
    virtual void CreateFleet();
    virtual void SellShip(UIShipCard& shipCard, Engine::RectTransform& scrollMenuRect);
    virtual void EditShip(const std::string& playerShipID);
    virtual void BuyShip(int slotIndex);
    /// Of the working copy, with the ships of `Owner`.
    virtual int GetFleetCommandPoints() const;
    /// The player whose fleet this is, and whose level limits it.
    virtual AllPlayerData& Owner() const;

    /// Writes the board into the working copy.
    void KeepLayout();

    void Button_CreateFleet();
    void Button_Close();
    void Button_ClearGrid();
    void InputField_NameFleet(const Engine::InputField& inputField);
    void TextPromptInput(const std::string& text);
    bool CheckIfValidName();

    std::shared_ptr<FleetConfigurationData> ActiveFleet;
    // In the order of the list; empty while it is being rebuilt.
    std::vector<Engine::Ref<UIShipCard>> UIShipCards;
    std::vector<Engine::Ref<BuyShipCard>> BuyShipCards;
    /// The backend has taken the fleet.
    Engine::Event<> OnFleetSave;

protected:
    static constexpr int RebuildFrames = 3;

    /// What a sale remembers of the list that it rebuilds.
    struct Sale {
        /// Where the card was.
        Engine::Ref<Engine::Object> Anchor;
        Engine::Ref<Engine::ScrollRect> List;
        float ScrollPosition = 0.0f;
    };

    void OnStart() override;

    /// Makes all but the top bar, the name field and the last button, which belong at the two ends of the column that
    /// it gives. The bar must bring a `UIEffectsController`.
    Engine::RectTransform& BuildLayout();
    /// The amber button at the foot of that column.
    static ThemedButton& BuildMainButton(Engine::RectTransform& column, std::string name, std::string_view key);

    /// The first half of a rebuild.
    void ClearListAndGrid();
    /// The second, `RebuildFrames` later: takes `ActiveFleet`, makes a card for each slot of `Owner`, and places the
    /// ships. With `listCards` they are appended to the two lists.
    void AddSlotCards(bool listCards);

    /// Both keep the layout and load that scene.
    void OpenShipEditor(const std::string& playerShipID, const char* sceneName);
    void OpenShipShop(int slotIndex, const char* sceneName);

    static Sale BeginSale(const UIShipCard& shipCard, const Engine::RectTransform& scrollMenuRect);
    /// Takes the ship out of the player's slot, ships and fleet in use.
    static void RemoveShip(AllPlayerData& player, const std::string& playerShipID);
    /// Rebuilds the screen; four frames later the coins fly, the list is scrolled back and `onFinish` runs.
    void FinishSale(const Sale& sale, Action onFinish);

private:
    void BuildNameField(Engine::RectTransform& column);
    void BuildBuyButton(Engine::RectTransform& column);
    void AddShipCard(const std::string& playerShipID, bool listCard);
    void ShowOwnControls();
    void AskForName();

    Engine::Ref<Engine::Object> _ShipFleetMenuContents;
    Engine::Template<UIShipCard> _ShipFleetMenuPrefab;
    Engine::Template<BuyShipCard> _BuyShipCardPrefab;
    Engine::Template<UnlockShipCard> _UnlockShipCardPrefab;
    Engine::Ref<Engine::InputField> _NameInput;
    /// Leads to the shop for the first free slot, wherever the list is scrolled to.
    Engine::Ref<BuyShipSlot> _BuyButton;
    /// Between the two halves of a rebuild the board is empty, and says nothing about the fleet.
    bool _rebuilding = true;
};

} // namespace Quorvex
