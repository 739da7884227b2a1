/*
 * Fills the strip of component categories from the game data, either with all of them or with
 * those of one field type. Build prepares the list and its entry prefab, and Init replaces the
 * entries on each call.
 */
#include "building/ship/picker/ComponentCategories.h"

#include "building/ship/picker/ComponentCategoryUI.h"
#include "building/ship/picker/ComponentUI.h"
#include "building/ship/picker/ComponentsPanel.h"
#include "core/ui/Kit.h"
#include "data/GameDataManager.h"

namespace Quorvex {

ComponentCategories& ComponentCategories::Build(Engine::Object& parent) {
    Engine::Object& object = Kit::Box(parent, "Categories").GetObject();
    auto& list = object.Add<ComponentCategories>();
    list.BuildList(object);
    list._ComponentPrefab = {"Category", ComponentCategoryUI::Build};
    Kit::Float(Kit::Box(*list._Contents, "Start"));
    // On a screen wider than the strip, it stands in the middle.
    Engine::RectTransform& contents = Engine::RectOf(*list._Contents);
    contents.SetPivot({0.5f, contents.Pivot().y});
    object.SetActive(true);
    return list;
}

void ComponentCategories::OnStart() {
    // With allTypes true the field type is ignored, so the strip starts with every category.
    Init(FieldType::Weapon, true);
}

void ComponentCategories::Open(FieldType types, bool allTypes) {
    // Clears the former selection and closes its panel before the strip is filled for the new
    // field type.
    ComponentUI::Deselect();
    ComponentsPanel::Instance->Close();
    Init(types, allTypes);
    Show();
}

void ComponentCategories::Init(FieldType type, bool allTypes) {
    ClearEntries();
    for (const ResearchCateroryData& category : GameDataManager::Instance->ResearchCaterories) {
        if (allTypes || category.FieldType == type) {
            _ComponentPrefab.Instantiate(_Contents.Get()).SetData(category);
        }
    }
    ScrollToStart();
}

} // namespace Quorvex
