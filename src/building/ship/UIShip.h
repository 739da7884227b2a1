#pragma once

#include "ships/Ship.h"

namespace Engine {
class Canvas;
}

namespace Quorvex {

class UI_ShipField;

/// A ship on display in the editor or the shop. It never fights, and has an overlay over each of its slots.
class UIShip : public Ship {
public:
    /// The tag of the object that holds the overlays. Without one in the scene the ship has none.
    static constexpr const char* OverlayTag = "UI_ShipFields";

    /// Also the asset `GameAssets::UIShipPrefab`.
    static Engine::Template<UIShip> Prefab();
    /// The scene's canvas for the overlays: it lies flat above any hull, 2 units up. Give it the yaw of the camera that
    /// looks down on it.
    static Engine::Canvas& BuildOverlayCanvas(float yaw = 0.0f);

    void AssignShipData(std::shared_ptr<Quorvex::ShipData> shipData, std::shared_ptr<PlayerDataPublic> owner,
                        Callback onFinish) override;
    /// When calls overlap, every `onFinish` waits for the last of them, and so sees the final equipment.
    void ReequipComponents(Callback onFinish) override;
    bool IsUIShip() const override { return true; }

    /// Makes the overlays, or binds those that it has to the present slots.
    void ShowUI();
    void DestroyOverlays();

    Engine::Template<UI_ShipField> UI_Field;
    /// One for each of `Fields`, once the model has been ready.
    std::vector<Engine::Ref<UI_ShipField>> uI_ShipFields;

private:
    void OnCreate() override {}
    void OnStart() override {}
    void OnModelReady();
    void FinishReequip();

    std::vector<Callback> _afterReequip;
    int _reequips = 0;
};

} // namespace Quorvex
