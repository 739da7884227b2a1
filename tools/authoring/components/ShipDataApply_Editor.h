#pragma once

#include "building/ship/UI_ShipField.h"
#include "ships/Ship.h"

namespace Quorvex::Authoring {

/// Lays a hull template's slots out under a model, and shows an overlay over each, which stays where it is put.
class ShipDataApply_Editor : public Engine::Component {
public:
    /// Fills `Ship` from its own object and `ShipModel` from the first child, where they are empty.
    void InitData();
    void ApplyData();
    /// Applies the template, and replaces the overlays.
    void Show_UIFields();

    Quorvex::ShipDataHolder ShipDataHolder;
    Engine::Template<UI_ShipField> UI_ShipFieldPrefab;
    Engine::Ref<Quorvex::ShipModel> ShipModel;
    Engine::Ref<Quorvex::Ship> Ship;

private:
    std::vector<Engine::Ref<UI_ShipField>> _uiShipFields;
};

} // namespace Quorvex::Authoring
