/*
 * Draws one category of the picker's first list as a card and turns a tap on it into a list of
 * that category's components. Build makes the card empty and SetData fills it, which has to happen
 * before a tap, because OnClick reads Data. The category's name also serves as the id of its
 * highlight, which a tap takes away.
 */
#include "building/ship/picker/ComponentCategoryUI.h"

#include "building/ship/SlotLook.h"
#include "building/ship/picker/ComponentCategories.h"
#include "building/ship/picker/ComponentsPanel.h"
#include "core/ui/Kit.h"
#include "data/records/ShipComponentData.h"
#include "progression/tutorial/Highlight.h"
#include "progression/tutorial/HighlightsManager.h"

namespace Quorvex {

using Engine::Anchor;

ComponentCategoryUI& ComponentCategoryUI::Build(Engine::Object& object) {
    Engine::RectOf(object).SetSize({159.0f, 0.0f});
    auto& entry = object.Add<ComponentCategoryUI>();
    ThemedButton::AddTo(object, ButtonStyle::Card).OnClick.Add(&entry, &ComponentCategoryUI::OnClick);

    entry._Background = Kit::Fill(object, "Band", Theme::Line);
    entry._Background->GetRect().DockTop(6.0f, {16.0f, 0.0f, 0.0f, 0.0f});
    entry._SlotIcon = Kit::Icon(object, {});
    entry._SlotIcon->GetRect().Place(Anchor::TopLeft, {10.0f, -16.0f}, {24.0f, 24.0f});
    entry._IconImage = Kit::Picture(object, "Picture");
    entry._IconImage->GetRect().Place(Anchor::Top, {0.0f, -26.0f}, {104.0f, 104.0f});
    entry._CategoryName = Kit::Value(object, "Name", TextKind::Body).SetFontSize(26.0f).SetAlignment(Anchor::Center);
    entry._CategoryName->GetRect().DockBottom(68.0f, 6.0f);
    entry._Highlight = Highlight::Build(object);
    return entry;
}

void ComponentCategoryUI::SetData(const ResearchCateroryData& category) {
    Data = &category;
    GetObject().SetName(category.Name);
    // A kind of slot without a colour of its own leaves the band as it is, which is Theme::Line on
    // a card fresh from Build. The slot icon then takes whatever colour the band has ended up
    // with.
    _Background->Color = SlotLook::ColorOf(category.FieldType).value_or(_Background->Color);
    _SlotIcon->SetIcon(SlotLook::IconOf(category.FieldType)).Color = _Background->Color;
    SlotLook::LoadIcon(*_IconImage, category.Icon);
    _Highlight->ID = category.Name;
    _Highlight->Refresh();
    Kit::SetKey(*_CategoryName, category.Name);
}

void ComponentCategoryUI::OnClick() {
    ComponentCategories::Instance->Close();
    ComponentsPanel::Instance->Open(*Data);
    HighlightsManager::Instance->Deactivate(Data->Name);
}

} // namespace Quorvex
