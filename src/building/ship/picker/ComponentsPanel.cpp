/*
 * Lists the unlocked components that match a category or a kind of slot. Both Open methods close
 * the list of categories, let their Init choose the filter and set the back button, and then slide
 * this list in. Fill does the work they share: it filters, sorts and replaces the old cards with
 * new ones.
 */
#include "building/ship/picker/ComponentsPanel.h"

#include "battle/opponents/ExchangeSort.h"
#include "building/ship/ShipBuildManager.h"
#include "building/ship/picker/ComponentCategories.h"
#include "building/ship/picker/ComponentUI.h"
#include "building/ship/picker/EditingScrollView.h"
#include "core/ui/Kit.h"
#include "data/GameDataManager.h"
#include "data/records/AllPlayerData.h"

namespace Quorvex {

ComponentsPanel& ComponentsPanel::Build(Engine::Object& parent) {
    Engine::Object& object = Kit::Box(parent, "Components").GetObject();
    auto& list = object.Add<ComponentsPanel>();
    list.BuildList(object);
    list._ComponentPrefab = {"Card", ComponentUI::Build};
    list._ScrollRect->GetObject().Add<EditingScrollView>(*list._ScrollRect);

    // The button goes into the contents before any card, so that it is the first child, which
    // ClearEntries spares.
    ThemedButton& back = Kit::IconButton(*list._Contents, "ToCategories", Theme::Icon::Back, ButtonStyle::Secondary);
    back.GetRect().SetSize({104.0f, 0.0f});
    back.OnClick.Add(&list, &ComponentsPanel::Back);
    list._BackButton = back.GetObject();
    list._EmptyNote =
        Kit::EmptyNote(object, "Nothing of this kind has been researched yet.", "flask").GetObject().Parent();
    return list;
}

void ComponentsPanel::Open(const ResearchCateroryData& category) {
    ComponentCategories::Instance->Close();
    Init(category);
    Show();
}

void ComponentsPanel::Open(FieldType type) {
    ComponentCategories::Instance->Close();
    Init(type);
    Show();
}

void ComponentsPanel::Back() {
    Close();
    ComponentUI::Deselect();
    // This is null until a category has been opened, and a later opening by kind of slot does not
    // reset it.
    if (_researchCateroryData != nullptr) {
        ComponentCategories::Instance->Open(_researchCateroryData->FieldType, true);
    }
}

void ComponentsPanel::Init(const ResearchCateroryData& category) {
    _researchCateroryData = &category;
    _BackButton->SetActive(true);
    Fill([&category](const ShipComponentData& component) { return component.CateogyID == category.ID; });
}

void ComponentsPanel::Init(FieldType type) {
    OpenedType = type;
    _BackButton->SetActive(false);
    Fill([type](const ShipComponentData& component) { return component.FieldType == type; });
}

// The sort puts the largest key first, so the level is negated to get the lowest level in front:
// levels 3, 1, 2 have the keys -3, -1, -2 and come out as 1, 2, 3.
void ComponentsPanel::Fill(const std::function<bool(const ShipComponentData&)>& wanted) {
    std::vector<const ShipComponentData*> listed;
    std::ranges::copy_if(UnlockedComponents(), std::back_inserter(listed),
                         [&wanted](const ShipComponentData* component) { return wanted(*component); });
    // By rising level.
    ExchangeSortDescending(listed, [](const ShipComponentData* component) { return -component->Level; });

    ClearEntries();
    ComponentUIs.clear();
    for (const ShipComponentData* component : listed) {
        ComponentUIs.emplace_back(_ComponentPrefab.Instantiate(_Contents.Get()))->SetData(*component);
    }
    _EmptyNote->SetActive(listed.empty());
    ScrollToStart();
}

// Looks the components up in the catalogue and keeps the result once it holds anything; only an
// empty one is looked up again. Unlocked ids that belong to no component are skipped.
const std::vector<const ShipComponentData*>& ComponentsPanel::UnlockedComponents() {
    if (_unlockedComponents.empty()) {
        for (const int id : ShipBuildManager::Instance->ActivePlayerData->PlayerData.UnlockedResearchID) {
            if (const ShipComponentData* component = GameDataManager::Instance->FindComponent(id)) {
                _unlockedComponents.push_back(component);
            }
        }
    }
    return _unlockedComponents;
}

} // namespace Quorvex
