#pragma once

#include "building/ship/picker/PickerList.h"
#include "core/framework/SceneSingleton.h"
#include "data/records/Enums.h"
#include "engine/scene/Template.h"

#include <optional>

namespace Quorvex {

class ComponentUI;
struct ResearchCateroryData;
struct ShipComponentData;

/// The picker's second list: a card for each researched component of one category, or of one kind of slot.
class ComponentsPanel : public SceneSingleton<ComponentsPanel>, public PickerList {
public:
    static ComponentsPanel& Build(Engine::Object& parent);

    /// With a control that leads back to the categories.
    void Open(const ResearchCateroryData& category);
    /// Without that control.
    void Open(FieldType type);
    void Back();

    /// In the order shown.
    std::vector<Engine::Ref<ComponentUI>> ComponentUIs;
    /// The kind of slot that was last listed, if any was.
    std::optional<FieldType> OpenedType;

private:
    void Init(const ResearchCateroryData& category);
    void Init(FieldType type);
    void Fill(const std::function<bool(const ShipComponentData&)>& wanted);
    const std::vector<const ShipComponentData*>& UnlockedComponents();

    Engine::Template<ComponentUI> _ComponentPrefab;
    Engine::Ref<Engine::Object> _BackButton;
    Engine::Ref<Engine::Object> _EmptyNote;
    const ResearchCateroryData* _researchCateroryData = nullptr;
    std::vector<const ShipComponentData*> _unlockedComponents;
};

} // namespace Quorvex
