#pragma once

#include "core/framework/SceneSingleton.h"
#include "engine/scene/Template.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Quorvex {

struct AllPlayerData;
struct ShipData;
class ShipInfoUI;
class ShipShopCard;
class UIShip;

/// The ship shop: lists the hulls by size class, shows the chosen one, and buys it into the slot
/// `PersistentData::ActiveSlotIndex`.
class ShipShopManager : public SceneSingleton<ShipShopManager> {
public:
    /// Fills the scene `SceneNames::ShipShop`.
    static void BuildScene();

    virtual void ConfigureList();
    /// Writes the hull's figures.
    virtual void ActivateShip(std::shared_ptr<ShipData> shipData);
    virtual void Button_Buy();
    /// Puts the hull on show, which may take some frames.
    virtual void SetupUIShip(std::shared_ptr<ShipData> shipData);

    /// While set, a hull is asked for at no cost.
    bool TutorialActive = false;
    std::shared_ptr<ShipData> ActiveShipData;
    /// False while a hull is being put on show.
    bool CanClickCard = false;

protected:
    /// Two columns for the hull's figures, left and right of it, and what stands under the right one.
    struct Layout {
        Engine::RectTransform& LeftFigures;
        Engine::RectTransform& RightFigures;
        Engine::Object& Price;
        Engine::Object& BuyButton;
    };

    void OnStart() override;

    /// Makes all but the top bar and the figures.
    Layout BuildLayout();
    void ListHulls(const std::vector<std::shared_ptr<ShipData>>& hulls, const AllPlayerData& buyer);
    /// `onReady` sees the finished ship before the camera and the figures do.
    void ShowHull(std::shared_ptr<ShipData> shipData, const AllPlayerData& buyer,
                  std::function<void(const UIShip&)> onReady);
    /// Takes it as `ActiveShipData`, and writes its name, health and price.
    void ShowOffer(std::shared_ptr<ShipData> shipData);
    bool HasOffer() const { return CanClickCard && ActiveShipData; }

    Engine::Ref<Engine::Text> _HealthStat;

private:
    void BuildHullList(Engine::RectTransform& screen);

    Engine::Ref<ShipInfoUI> _InfoUI;
    Engine::Ref<Engine::Text> _PriceText;
    Engine::Ref<Engine::Text> _MassStat;
    Engine::Ref<Engine::Text> _GridSizeStat;
    Engine::Ref<Engine::Text> _LevelStat;
    Engine::Template<ShipShopCard> _ShipShopCardPrefab;
    /// One for each size class, from the smallest.
    std::vector<Engine::Ref<Engine::Object>> _ShipsContent;
};

} // namespace Quorvex
