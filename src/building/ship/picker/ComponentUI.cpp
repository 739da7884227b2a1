/*
 * Runs the card of one component: Build makes it empty, SetData fills it, and a press on it can
 * then become a tap or a drag. OnPointerClick handles the tap, which selects the card or, if it is
 * selected already, opens its details. The press also starts Coroutine_Drag, which waits for the
 * pointer to leave the list and, on release, fits the component to a slot under the pointer. The
 * cards share CurrentActive, and SetActive passes the selection from one to the next.
 */
#include "building/ship/picker/ComponentUI.h"

#include "base/NumberFormat.h"
#include "building/ship/CarriedCopy.h"
#include "building/ship/LevelBadge.h"
#include "building/ship/ShipBuildManager.h"
#include "building/ship/SlotLook.h"
#include "building/ship/picker/ComponentInfo.h"
#include "data/records/ShipComponentData.h"
#include "engine/input/Input.h"
#include "progression/tutorial/Highlight.h"
#include "progression/tutorial/HighlightsManager.h"

namespace Quorvex {
namespace {

using Engine::Anchor;

/// A carried card is about as large as a slot, so that it hides none of the others.
constexpr float CarriedScale = 0.55f;

Engine::Shape& Band(Kit::Parent look, float height) {
    Engine::Shape& band = Kit::Fill(look, "Band", Theme::Line);
    band.GetRect().DockTop(height, {16.0f, 0.0f, 0.0f, 0.0f});
    return band;
}

Engine::Text& Cost(Kit::Parent row, std::string name) {
    return Kit::Value(row, std::move(name), TextKind::Small).SetWrap(false).SetAlignment(Anchor::Center);
}

// The colour wraps only the icon tag; the amount after it keeps the text's own colour.
std::string CostText(std::string_view icon, Engine::Color color, std::string_view amount) {
    return fmt::format("{} {}", Engine::Text::Colored(fmt::format("<icon={}>", icon), color), amount);
}

} // namespace

ComponentUI& ComponentUI::Build(Engine::Object& object) {
    Engine::RectOf(object).SetSize({216.0f, 0.0f});
    ThemedButton::AddTo(object, ButtonStyle::Card);
    auto& card = object.Add<ComponentUI>();

    Engine::Shape& frame = Kit::Fill(object, "Selected", Theme::Raised.Scaled(1.25f));
    frame.Corners = Kit::CutCorners(16.0f);
    frame.OutlineWidth = 1.5f * Theme::LineWidth;
    frame.OutlineColor = Theme::Cyan;
    frame.GlowSize = 14.0f;
    frame.GlowColor = Theme::Cyan.WithAlpha(0.3f);
    card._Highlight = frame.GetObject();
    card._Highlight->SetActive(false);

    // Both looks are left switched on here. SetData chooses the regular one, so a card needs it
    // before it is shown.
    card._RegularForeground = Kit::Box(object, "Regular").GetObject();
    card._RegularGlow = Band(*card._RegularForeground, 6.0f);
    card._InfoForeground = Kit::Box(object, "Info").GetObject();
    card._InfoGlow = Band(*card._InfoForeground, 8.0f);
    Engine::Image& hint = Kit::Icon(*card._InfoForeground, "information", 36.0f, Theme::Cyan);
    hint.GetRect().Place(Anchor::TopRight, {-12.0f, -20.0f}, {36.0f, 36.0f});

    card._Icon = Kit::Picture(object, "Picture");
    card._Icon->GetRect().Place(Anchor::Top, {0.0f, -14.0f}, {96.0f, 96.0f});
    card._ComponentLevelText = BuildLevelBadge(object, Anchor::TopLeft, {12.0f, -20.0f});
    card._TypeText = Kit::Value(object, "Name", TextKind::Body).SetFontSize(25.0f).SetAlignment(Anchor::Center);
    card._TypeText->GetRect().DockBottom(62.0f, {6.0f, 0.0f, 6.0f, 38.0f});
    Engine::RectTransform& costs = Kit::EqualRow(object, "Costs", 0.0f).DockBottom(32.0f, {24.0f, 0.0f, 24.0f, 8.0f});
    card._PowerText = Cost(costs, "Power");
    card._MassText = Cost(costs, "Mass");
    card._HighlightObj = Highlight::Build(object);
    return card;
}

void ComponentUI::SetData(const ShipComponentData& data) {
    _data = &data;
    GetObject().SetName(data.Name);
    Kit::SetKey(*_TypeText, data.Name);
    SlotLook::LoadIcon(*_Icon, data.Icon);
    SlotLook::ShowLevel(*_ComponentLevelText, data);

    // A component that yields power shows its output with a plus, and the others show their usage
    // without a sign: an output of 40 gives +40, while no output and a usage of 15 give 15.
    const float output = data.GetStat(Stats::Power);
    const std::string power =
        output > 0.0f ? "+" + Base::FormatGeneral(output) : Base::FormatGeneral(data.GetStat(Stats::PowerUsage));
    _PowerText->SetText(CostText("flash", Theme::Green, power));
    _MassText->SetText(CostText("weight", Theme::Cyan, Base::FormatGeneral(data.GetStat(Stats::MassUsage))));

    SetColor();
    ActivateRegular();
    _HighlightObj->ID = data.Name;
    _HighlightObj->Refresh();
}

void ComponentUI::SetColor() {
    if (const auto color = SlotLook::ColorOf(_data->FieldType)) {
        _RegularGlow->Color = _InfoGlow->Color = *color;
    }
}

void ComponentUI::ShowLook(bool selected) {
    _RegularForeground->SetActive(!selected);
    _InfoForeground->SetActive(selected);
}

void ComponentUI::Deselect() {
    if (CurrentActive) {
        CurrentActive->Deactivate();
    }
}

void ComponentUI::SetActive() {
    // The old card has to be let go first, because Deactivate clears CurrentActive; after the
    // assignment it would undo this very selection.
    Deselect();
    _Highlight->SetActive(true);
    ActivateInfo();
    CurrentActive = this;
}

// Clears CurrentActive without checking which card it holds, so it is to be called on the selected
// card, as Deselect does.
void ComponentUI::Deactivate() {
    ActivateRegular();
    CurrentActive = nullptr;
    _Highlight->SetActive(false);
}

void ComponentUI::Button_Info() {
    ComponentInfo::Instance->Open(*_data);
}

void ComponentUI::OnPointerClick(const Engine::PointerEvent& /*event*/) {
    if (_RemoveButton) {
        return;
    }
    CurrentActive == this ? Button_Info() : SetActive();
    HighlightsManager::Instance->Deactivate(_data->Name);
}

void ComponentUI::OnPointerDown(const Engine::PointerEvent& /*event*/) {
    // A card follows one press at a time, so a routine left over from an earlier press is stopped
    // first.
    _drag.Stop();
    _drag = StartRoutine(Coroutine_Drag());
}

Engine::Routine ComponentUI::Coroutine_Drag() {
    const Engine::Ref<ShipBuildManager> editor = ShipBuildManager::Instance;
    // As long as the pointer stays in the list, the press belongs to scrolling. The wait ends when
    // the pointer is released or leaves, and only a press that is still held by then makes a copy
    // to carry.
    while (Engine::Input::PointerHeld() && editor->PointerInScrollView) {
        co_await Engine::NextFrame();
    }
    if (Engine::Input::PointerHeld()) {
        const CarriedCopy copy(*this, *_data, *editor->DragComponentContainer);
        Engine::RectTransform& rect = Engine::RectOf(copy.GetTransform().GetObject());
        rect.Place(Anchor::Center, {}, Engine::RectOf(*this).Size());
        copy.GetTransform().SetLocalScale(CarriedScale);
        while (Engine::Input::PointerHeld()) {
            rect.SetScreenPosition(Engine::Input::PointerPosition());
            co_await Engine::NextFrame();
        }
    }
    // The carried copy has gone out of scope by now. A release inside the list comes here too,
    // without a copy having been made.
    if (UI_ShipField* slot = editor->SlotUnderPointer(_data->FieldType)) {
        Kit::PlayClick();
        editor->Fit(*slot, *_data);
        SetActive();
    } else {
        editor->ExplainRefusedDrop(_data->FieldType);
    }
}

} // namespace Quorvex
