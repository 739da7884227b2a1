/*
 * Builds the buttons and the input field, and plays the click sound for other controls. Each
 * button starts as a centred box of a given size, and the variants then adjust its caption, icon
 * or size. The input field is an inset panel whose masked inner area holds the placeholder and the
 * typed line.
 */
#include "core/ui/Kit.h"

#include "core/audio/AudioContoller.h"

namespace Quorvex::Kit {
namespace {

using Engine::Anchor;

ThemedButton& EmptyButton(Parent parent, std::string name, Engine::Vector2 size, ButtonStyle style) {
    return ThemedButton::AddTo(Box(parent, std::move(name)).Place(Anchor::Center, {}, size).GetObject(), style);
}

} // namespace

ThemedButton& Button(Parent parent, std::string name, std::string_view key, ButtonStyle style, std::string_view icon) {
    ThemedButton& button = EmptyButton(parent, std::move(name), {320.0f, Theme::Control}, style);
    if (!icon.empty()) {
        button.SetIcon(icon);
    }
    return button.SetCaption(key);
}

ThemedButton& SmallButton(Parent parent, std::string name, std::string_view key, ButtonStyle style,
                          std::string_view icon) {
    ThemedButton& button = Button(parent, std::move(name), key, style, icon);
    // A column that stretches its children supplies the width; anywhere else the caller has to set
    // one.
    button.GetRect().SetSize({0.0f, Theme::SmallControl});
    button.Caption().SetFontSize(26.0f);
    return button;
}

ThemedButton& IconButton(Parent parent, std::string name, std::string_view icon, ButtonStyle style, float size) {
    ThemedButton& button = EmptyButton(parent, std::move(name), Engine::Vector2(size), style).SetIcon(icon);
    // Taken out of the button's own layout so that it stays centred, at 60 percent of the button:
    // 60 for a size of 100.
    Float(button.Icon()).Place(Anchor::Center, {}, Engine::Vector2(size * 0.6f));
    button.Frame().Corners = CutCorners(12.0f);
    return button;
}

ThemedButton& Card(Parent parent, std::string name, Engine::Vector2 size) {
    return EmptyButton(parent, std::move(name), size, ButtonStyle::Card);
}

Engine::InputField& Input(Parent parent, std::string name, std::string_view placeholderKey) {
    Engine::Shape& well = Panel(parent, std::move(name), PanelStyle::Inset);
    well.GetRect().Place(Anchor::Center, {}, {560.0f, Theme::Control});

    Engine::RectTransform& area = Box(well, "Line").Stretch({24.0f, 0.0f});
    area.Add<Engine::Mask>();
    Engine::Text& placeholder = Label(area, placeholderKey, TextKind::Dim).SetWrap(false);
    // Neither wraps nor shrinks, so a long entry keeps its size and the mask cuts it off at the
    // edges.
    Engine::Text& line = Value(area, "Typed", TextKind::Body).SetWrap(false).SetAutoSize(false).SetFontSize(32.0f);

    auto& field = well.GetObject().Add<Engine::InputField>().SetParts(line, &placeholder);
    field.TargetGraphic = well;
    // Capturing the well by reference works because the field sits on the well's own object.
    field.OnFocusChanged.Add(well, [&well](bool focused) { well.OutlineColor = focused ? Theme::Cyan : Theme::Line; });
    return field;
}

void PlayClick() {
    // With no audio controller the click is silently skipped.
    if (AudioContoller::Instance) {
        AudioContoller::Instance->PlayClickSfx();
    }
}

} // namespace Quorvex::Kit
