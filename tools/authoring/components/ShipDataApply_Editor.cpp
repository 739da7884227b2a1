/*
 * Assigns the template to the ship, then puts a fresh overlay over each field that the ship has
 * got from it. Show_UIFields runs the whole chain of finding the ship and model, applying and
 * rebuilding, so repeated calls start over instead of piling up.
 */
#include "tools/authoring/components/ShipDataApply_Editor.h"

#include "base/Log.h"
#include "building/ship/UIShip.h"
#include "engine/scene/Scenes.h"
#include "ships/Field.h"
#include "ships/models/ShipModel.h"

namespace Quorvex::Authoring {

void ShipDataApply_Editor::InitData() {
    if (!Ship) {
        Ship = GetObject().Get<Quorvex::Ship>();
    }
    if (!ShipModel && GetObject().ChildCount() > 0) {
        ShipModel = GetObject().Child(0).Get<Quorvex::ShipModel>();
    }
}

void ShipDataApply_Editor::ApplyData() {
    InitData();
    Ship->Fields.clear();
    // The ship gets a copy of the template, so changes to the ship's data don't reach the holder.
    Ship->AssignShipDataWithoutModel_Editor(std::make_shared<ShipData>(ShipDataHolder.Data), *ShipModel);
}

void ShipDataApply_Editor::Show_UIFields() {
    ApplyData();
    // Without the container the fields are already applied, but the old overlays stay.
    Engine::Object* container = Engine::Scenes::Get().FindWithTag(UIShip::OverlayTag);
    if (container == nullptr) {
        Base::Log::Error("The scene has no object tagged \"{}\"", UIShip::OverlayTag);
        return;
    }
    // The list is emptied before the loop, and overlays that are already gone are skipped.
    for (const Engine::Ref<UI_ShipField>& overlay : std::exchange(_uiShipFields, {})) {
        if (overlay) {
            overlay->GetObject().DestroyNow();
        }
    }
    for (const Engine::Ref<Field>& field : Ship->Fields) {
        UI_ShipField& overlay = UI_ShipFieldPrefab.Instantiate(container);
        overlay.AssignField(*field);
        overlay.SetSize(ShipDataHolder.Data.UIFieldSize);
        _uiShipFields.emplace_back(overlay);
        overlay.SetEnabled(false);
    }
}

} // namespace Quorvex::Authoring
