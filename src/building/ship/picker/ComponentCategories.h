#pragma once

#include "building/ship/picker/PickerList.h"
#include "core/framework/SceneSingleton.h"
#include "data/records/Enums.h"
#include "engine/scene/Template.h"

namespace Quorvex {

class ComponentCategoryUI;

/// The picker's first list: the research categories, or those for one kind of slot. The editor starts with it open.
class ComponentCategories : public SceneSingleton<ComponentCategories>, public PickerList {
public:
    static ComponentCategories& Build(Engine::Object& parent);

    /// Closes the list of components, and lets go of the selected card.
    void Open(FieldType types, bool allTypes);
    void OpenAll() { Open(FieldType::Weapon, true); }
    void Init(FieldType type, bool allTypes);

private:
    void OnStart() override;

    Engine::Template<ComponentCategoryUI> _ComponentPrefab;
};

} // namespace Quorvex
