/*
 * Builds the widgets' object trees in code. A Build function makes the objects, adds the
 * component, fills in its private references and hooks up its events, then returns the component
 * for the caller to place. The two switches share BuildParts, which makes the knob and both
 * halves; their own Build functions then add the icons, which need those halves. Resize events
 * lead back into the slider and the switches, since their knobs are placed by position and have to
 * be set again when the layout changes.
 */
#include "core/ui/Kit.h"
#include "core/ui/widgets/Dropdown.h"
#include "core/ui/widgets/FillBar.h"
#include "core/ui/widgets/InputFieldIcons.h"
#include "core/ui/widgets/MySlider.h"
#include "core/ui/widgets/MyToggle.h"
#include "core/ui/widgets/Tab.h"
#include "core/ui/widgets/ViewSwich.h"
#include "core/ui/widgets/VisualTabManager.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::RectTransform;

/// Above the screen or popup that the menu opens from, and below the tutorial and the dialogs.
constexpr int MenuOrder = Theme::Order::Rewards - 1;

// Gives a bare box without a switch component, since each caller adds its own type.
Engine::Object& SwitchObject(Engine::Object& parent, std::string name) {
    return Kit::Box(parent, std::move(name)).Place(Anchor::Center, {}, {320.0f, Theme::SmallControl}).GetObject();
}

/// Puts an icon before the caption in one half of a switch.
Engine::Image& OptionIcon(const Engine::Transform& half, std::string_view icon, float size) {
    Engine::Image& image = Kit::Icon(half.GetObject(), icon, size, Theme::Ground);
    // BuildParts has already made the caption, so the icon, which comes later, must be moved in
    // front of it.
    image.GetObject().SetAsFirstSibling();
    return image;
}

} // namespace

Dropdown& Dropdown::Build(Engine::Object& parent, std::string name, Opens opens) {
    const Engine::BuildScope scope;
    ThemedButton& button = Kit::Card(parent, std::move(name), {360.0f, Theme::SmallControl});
    auto& dropdown = button.GetObject().Add<Dropdown>();
    button.OnClick.Add(&dropdown, &Dropdown::OpenMenu);

    const bool down = opens == Opens::Down;
    dropdown._ActiveItemText = Kit::Value(button, "Chosen", TextKind::Body).SetWrap(false);
    // Of the 64 left free at the right, the arrow takes 16 + 44 = 60, so a long text stops 4 short
    // of it.
    dropdown._ActiveItemText->GetRect().Stretch({24.0f, 0.0f, 64.0f, 0.0f});
    Kit::Icon(button, down ? "chevron-down" : "chevron-up", 44.0f, Theme::Cyan)
        .GetRect()
        .Place(Anchor::Right, {-16.0f, 0.0f}, {44.0f, 44.0f});

    Engine::Shape& frame = Kit::Panel(button, "Menu", PanelStyle::Solid);
    frame.OutlineColor = Theme::Cyan.WithAlpha(0.7f);
    RectTransform& menu = frame.GetRect();
    // Opening down ties the menu's top (pivot 1) to the button's bottom (anchor 0); opening up
    // swaps the two. Either way the menu grows away from the button, with a gap of 8 between them.
    const float edge = down ? 0.0f : 1.0f;
    // The anchors span the button from 0 to 1 and the size delta is zero, so the menu is as wide
    // as the button. Its height is left to the fitter below.
    menu.SetAnchors({0.0f, edge}, {1.0f, edge}).SetPivot({0.5f, 1.0f - edge}).SetSizeDelta({});
    menu.SetAnchoredPosition({0.0f, down ? -8.0f : 8.0f});
    // With a canvas of its own, the menu is sorted apart from the button it is a child of.
    menu.Add<Engine::Canvas>().SetSortOrder(MenuOrder);
    menu.Add<Engine::VerticalLayoutGroup>(0.0f, 6.0f).SetStretchAcross();
    menu.Add<Engine::ContentSizeFitter>(Engine::FitAxes::Height);
    menu.GetObject().SetActive(false);
    dropdown._Menu = menu.Add<Engine::CanvasGroup>();
    // AddItem puts its cards under this same object, so the layout group stacks them.
    dropdown._Container = menu.GetObject();
    return dropdown;
}

DropdownItem& Dropdown::AddItem(std::string_view key, std::string value) {
    const Engine::BuildScope scope;
    // The width is 0 because the menu's layout group stretches the items across.
    ThemedButton& button = Kit::Card(*_Container, std::string(key), {0.0f, Theme::SmallControl});
    button.SetStyle(ButtonStyle::Quiet);
    auto& item = button.GetObject().Add<DropdownItem>();
    button.OnClick.Add(&item, &DropdownItem::Select);

    item.Value = std::move(value);
    item.NameKey = key;
    item.Name = Kit::Label(button, key).SetWrap(false);
    item.Name->GetRect().Stretch({18.0f, 0.0f});
    item._BottomBar = Kit::Divider(button).GetObject();
    DropdownItems.emplace_back(item);
    return item;
}

MySlider& MySlider::Build(Engine::Object& parent, std::string name, bool vertical) {
    const Engine::BuildScope scope;
    constexpr float Knob = 44.0f;
    constexpr float Groove = 12.0f;
    const auto along = [vertical](float length, float across) {
        // Swaps the axes for a vertical slider, so that each size and anchor below is written
        // once: along(400, 72) is (400, 72) when lying and (72, 400) when standing.
        return vertical ? Vector2(across, length) : Vector2(length, across);
    };

    RectTransform& root =
        Kit::Box(parent, std::move(name)).Place(Anchor::Center, {}, along(400.0f, Theme::SmallControl));
    root.Add<Engine::HitArea>();
    auto& slider = root.Add<MySlider>();
    slider._IsVertical = vertical;

    Meter& bar = Kit::Bar(root, "Track", Theme::Cyan);
    RectTransform& track = bar.GetRect().SetAnchors(along(0.0f, 0.5f), along(1.0f, 0.5f));
    // The track is one knob shorter than the root, 356 at a length of 400, which leaves room for
    // the half knob that reaches past each end.
    track.SetSizeDelta(along(-Knob, Groove));
    // The fill must grow from StartPoint to EndPoint, as SetValue uses one share for both the fill
    // and the knob.
    bar.Fill().FillMethod = vertical ? Engine::FillMethod::BottomToTop : Engine::FillMethod::LeftToRight;
    slider._Foreground = bar.Fill();
    // Both ends are children of the track, so they follow it when the slider is resized.
    slider.StartPoint = Kit::Box(track, "Start").Place(vertical ? Anchor::Bottom : Anchor::Left, {}, {}).GetTransform();
    slider.EndPoint = Kit::Box(track, "End").Place(vertical ? Anchor::Top : Anchor::Right, {}, {}).GetTransform();

    Engine::Shape& knob = Kit::Fill(root, "Knob", Theme::Text, Engine::ShapeForm::Diamond);
    knob.GetRect().Place(Anchor::Center, {}, Vector2(Knob));
    knob.OutlineWidth = 4.0f;
    knob.OutlineColor = Theme::Cyan;
    slider.Handle = knob.GetTransform();
    root.Add<Engine::Selectable>().TargetGraphic = knob;
    // A resize shifts the end points but leaves the knob where it was, so the value is shown
    // again.
    root.OnResized.Add(&slider, &MySlider::ShowValue);
    return slider;
}

Engine::Button& KnobSwitch::BuildParts(std::string_view firstKey, std::string_view secondKey) {
    ThemedButton& button = ThemedButton::AddTo(GetObject(), ButtonStyle::Card);
    // Made before the halves, so that it lies behind their captions.
    Engine::Shape& knob = Kit::Fill(button, "Knob", Theme::Cyan);
    knob.Corners = Kit::CutCorners(12.0f);
    // Covers the first half less a margin of 6. Slide changes only the position, so the knob fits
    // the other half because both are equally wide.
    _Handle = knob.GetRect().Stretch({0.0f, 0.0f}, {0.5f, 1.0f}, 6.0f).GetTransform();

    const auto half = [&](float left, std::string_view key, Engine::Ref<Engine::Text>& caption) {
        RectTransform& row = Kit::Row(button, "Option", 6.0f, {14.0f, 0.0f}, Anchor::Center);
        caption = Kit::Label(row, key, TextKind::Button).SetFontSize(26.0f);
        // Both captions start as inactive; the activation in the derived switch's OnStart colours
        // the chosen one.
        caption->Color = _InactiveColor;
        return &row.Stretch({left, 0.0f}, {left + 0.5f, 1.0f}).GetTransform();
    };
    // The halves themselves are the targets of the slide. The knob takes over their local
    // position, which works because all three have the same parent.
    _Point1 = half(0.0f, firstKey, _Option1Text);
    _Point2 = half(0.5f, secondKey, _Option2Text);
    // The halves move with a resize, so the knob is put on the current one at once; this also
    // stops a slide in progress.
    GetRect().OnResized.Add(this, &KnobSwitch::PlaceKnob);
    return button;
}

MyToggle& MyToggle::Build(Engine::Object& parent, std::string name, std::string_view firstKey,
                          std::string_view secondKey) {
    const Engine::BuildScope scope;
    auto& toggle = SwitchObject(parent, std::move(name)).Add<MyToggle>();
    // BuildParts has to run before the lines below, which read the knob and the first half that it
    // sets.
    toggle.BuildParts(firstKey, secondKey).OnClick.Add(&toggle, &MyToggle::Flip);
    toggle._HandleImage = toggle._Handle->GetObject().Get<Engine::Shape>();
    toggle._CheckMark = OptionIcon(*toggle._Point1, Theme::Icon::Check, 30.0f).GetObject();
    return toggle;
}

ViewSwich& ViewSwich::Build(Engine::Object& parent, std::string name, Option first, Option second) {
    const Engine::BuildScope scope;
    auto& view = SwitchObject(parent, std::move(name)).Add<ViewSwich>();
    view.BuildParts(first.Key, second.Key).OnClick.Add(&view, &ViewSwich::Flip);
    // Tint uses the icons without a test, so both must be set before the first activation.
    view._Option1Icon = OptionIcon(*view._Point1, first.Icon, 34.0f);
    view._Option2Icon = OptionIcon(*view._Point2, second.Icon, 34.0f);
    return view;
}

Tab& Tab::Build(Engine::Object& parent, std::string name, std::string_view key, Engine::Object& page) {
    const Engine::BuildScope scope;
    ThemedButton& button = Kit::Card(parent, std::move(name), {280.0f, Theme::SmallControl});
    button.SetStyle(ButtonStyle::Quiet);
    button.Frame().Corners = {};
    auto& tab = button.GetObject().Add<Tab>();
    button.OnClick.Add(&tab, &Tab::OpenScreen);

    Kit::Divider(button);
    // Clear at the top and a quarter opaque at the bottom. The line is a child of the light, so
    // Show switches the two together.
    Engine::Shape& light = Kit::Fill(button, "Light", Theme::Cyan.WithAlpha(0.0f));
    light.BottomColor = Theme::Cyan.WithAlpha(0.25f);
    Kit::Fill(light, "Line", Theme::Cyan).GetRect().DockBottom(4.0f);
    tab._BackgroundImage = light;
    tab._NameText = Kit::Label(button, key, TextKind::Button).SetFontSize(28.0f);
    tab._NameText->GetRect().Stretch({Theme::Gap, 0.0f});
    tab._ScreenToActivate = page;
    // Needs the text, light and page set above. It hides the page without touching the tab that is
    // remembered as open.
    tab.CloseScreen();
    return tab;
}

VisualTabManager& VisualTabManager::Build(Engine::Object& parent, std::string name) {
    auto& dots = Kit::Row(parent, std::move(name), 12.0f, {}, Anchor::Center).Add<VisualTabManager>();
    // The row is its own container, so its layout places the dots.
    dots._Container = dots.GetObject();
    dots._TabPrefab = Engine::Template<TabImage>("Dot", [](Engine::Object& object) -> TabImage& {
        Engine::RectOf(object).SetSize({24.0f, 24.0f});
        auto& dot = object.Add<TabImage>();
        Engine::Shape& unlit = Kit::Fill(object, "Unlit", Theme::DimText, Engine::ShapeForm::Diamond);
        unlit.Thickness = Theme::LineWidth;
        dot._InactiveObj = unlit.GetObject();
        dot._ActiveObj = Kit::Fill(object, "Lit", Theme::Cyan, Engine::ShapeForm::Diamond).GetObject();
        // Needs both shapes set, and leaves just the unlit one showing.
        dot.Deactivate();
        return dot;
    });
    return dots;
}

FillBar& FillBar::Build(Engine::Object& parent, std::string name, Engine::Color color, Vector2 size) {
    RectTransform& frame = Kit::Fill(parent, std::move(name), Theme::Track).GetRect().Place(Anchor::Center, {}, size);
    auto& bar = frame.Add<FillBar>();
    bar._SizeRect = frame;
    // Fixed to the left with a width of 0, so the bar starts empty and SetFill widens it to the
    // right.
    bar._FillRect = Kit::Fill(frame, "Fill", color).GetRect().Place(Anchor::Left, {}, {0.0f, size.y});
    bar._Holder = frame;
    return bar;
}

FillBar& FillBar::Build(Engine::Object& parent, std::string name, std::string_view icon, Engine::Color color,
                        Vector2 size, float rowHeight) {
    constexpr float IconGap = 6.0f;
    // With a row height of 40 and a bar 200 wide, the holder is 40 + 6 + 200 = 246 wide.
    RectTransform& holder =
        Kit::Box(parent, name + "Row").Place(Anchor::Center, {}, {rowHeight + IconGap + size.x, rowHeight});
    Kit::Icon(holder, icon, 0.0f, color).GetRect().Place(Anchor::Left, {}, Vector2(rowHeight));
    // The name is moved only now, since the holder's name was made from it.
    FillBar& bar = Build(holder.GetObject(), std::move(name), color, size);
    // The other overload centres the bar, which would put it over the icon's side of the holder.
    bar.GetRect().Place(Anchor::Right, {}, size);
    // Replaces the frame set by the other overload, so that placing the holder moves the icon and
    // the bar together.
    bar._Holder = holder;
    return bar;
}

InputFieldIcons& InputFieldIcons::Build(Engine::InputField& field, std::string_view placeholderIcon) {
    // Both icons get the same spot, as OnFrame shows one at a time.
    const auto icon = [&field](std::string_view name, Engine::Color color) {
        return &Kit::Icon(field, name, 40.0f, color)
                    .GetRect()
                    .Place(Anchor::Right, {-20.0f, 0.0f}, {40.0f, 40.0f})
                    .GetObject();
    };
    // The text stops 72 from the right; an icon takes 20 + 40 = 60 of that, which leaves a gap of
    // 12.
    field.Line()->GetRect().ParentRect()->Stretch({24.0f, 0.0f, 72.0f, 0.0f});
    auto& icons = field.GetObject().Add<InputFieldIcons>();
    icons._InputField = field;
    icons._PlaceholderIcon = icon(placeholderIcon, Theme::DimText);
    icons._EditTextIcon = icon(Theme::Icon::Edit, Theme::Cyan);
    return icons;
}

} // namespace Quorvex
