/*
 * Turns a button's style, state, choice and accent into colours, and adds its icon, caption and
 * price when they are first asked for. The setters store their value and call `Show`, which works
 * the whole look out anew from the stored fields, so they can come in any order. New parts take
 * the colour in `_ink`, and `Show` uses that same value to tell which parts it may recolour.
 */
#include "core/ui/ThemedButton.h"

#include "core/audio/ButtonClickSoundEffect.h"
#include "core/ui/Kit.h"

namespace Quorvex {
namespace {

using Engine::Color;
using Engine::ControlState;

struct Look {
    Color Top;
    Color Bottom;
    Color Line;
    Color Ink;
    float Glow = 0.0f;
};

Look LookOf(ButtonStyle style) {
    switch (style) {
    case ButtonStyle::Primary:
        return {Color::Hex(0xFFC966), Color::Hex(0xF79A1E), Color::Hex(0xFFDFA0), Theme::Ink, 0.28f};
    case ButtonStyle::Secondary:
        return {Color::Hex(0x1A3156, 0.95f), Color::Hex(0x12223F, 0.95f), Theme::Cyan.WithAlpha(0.85f), Theme::Text};
    case ButtonStyle::Danger:
        return {Color::Hex(0x3C1B2A, 0.95f), Color::Hex(0x2A1322, 0.95f), Theme::Red.WithAlpha(0.9f), Theme::Text};
    case ButtonStyle::Card:
        return {Color::Hex(0x131F37, 0.93f), Theme::Panel.WithAlpha(0.93f), Theme::Line, Theme::Text};
    case ButtonStyle::Quiet:
        // Shares the return below the switch, which also gives a look to a value outside the enum.
        break;
    }
    return {Theme::Raised.WithAlpha(0.0f), Theme::Raised.WithAlpha(0.0f), Color::Clear(), Theme::DimText};
}

/// The fill as a state shows it.
Color Lit(Color fill, ControlState state) {
    // A fully clear fill would stay unseen when lit, so its alpha is raised to 0.7; this is how a
    // `Quiet` button gets a visible fill on hover.
    const Color visible = fill.WithAlpha(std::max(fill.A, 0.7f));
    switch (state) {
    case ControlState::Hovered:
        return visible + Color{0.05f, 0.08f, 0.11f, 0.0f};
    case ControlState::Pressed:
        return visible.Scaled(0.72f);
    default:
        return fill;
    }
}

} // namespace

ThemedButton& ThemedButton::AddTo(Engine::Object& object, ButtonStyle style) {
    const Engine::BuildScope scope;
    auto& frame = object.Add<Engine::Shape>();
    frame.Corners = Kit::CutCorners(16.0f);
    frame.OutlineWidth = Theme::LineWidth;

    object.Add<ButtonClickSoundEffect>();
    auto& button = object.Add<ThemedButton>();
    button._frame = frame;
    button._group = object.GetOrAdd<Engine::CanvasGroup>();
    button.OnStateChanged.Add(&button, &ThemedButton::Show);
    // Comes last, since `Show` writes through `_frame` and `_group`.
    button.SetStyle(style);
    return button;
}

void ThemedButton::SetStyle(ButtonStyle style) {
    _style = style;
    Show(State());
}

void ThemedButton::SetChosen(bool chosen) {
    _chosen = chosen;
    Show(State());
}

void ThemedButton::SetAccent(Color accent) {
    _accent = accent;
    Show(State());
}

void ThemedButton::Show(ControlState state) {
    const bool disabled = state == ControlState::Disabled;
    const bool framed = _style != ButtonStyle::Quiet;
    // A disabled button takes the look of a `Card`, whatever its style, except that `Quiet` stays
    // without a frame. Being chosen overrides both.
    Look look = LookOf(disabled && framed ? ButtonStyle::Card : _style);
    if (_chosen) {
        look = {Color::Hex(0x21406C), Theme::Raised, Theme::Cyan, Theme::Text, 0.25f};
    }
    // An accent is left out while the button is disabled, but stays stored for the next state.
    look.Line = disabled ? look.Line : _accent.value_or(look.Line);

    _frame->Color = Lit(look.Top, state);
    _frame->BottomColor = Lit(look.Bottom, state);
    _frame->OutlineColor = state == ControlState::Hovered ? look.Line.Scaled(1.35f) : look.Line;
    _frame->OutlineWidth = _chosen ? 1.5f * Theme::LineWidth : Theme::LineWidth;
    _frame->GlowSize = look.Glow > 0.0f ? 18.0f : 0.0f;
    _frame->GlowColor = (_chosen ? look.Line : look.Bottom).WithAlpha(look.Glow);
    _group->Alpha = disabled ? 0.55f : 1.0f;

    for (Engine::Graphic* part : std::initializer_list<Engine::Graphic*>{_icon.Get(), _caption.Get(), _price.Get()}) {
        // For example, when a `Primary` button is disabled, a caption in `Theme::Ink` turns to
        // `Theme::Text`, while a price that its owner made red stays red. `_ink` may change only
        // after this loop, or the parts would no longer match it.
        if (part != nullptr && part->Color == _ink) {
            part->Color = look.Ink;
        }
    }
    _ink = look.Ink;
}

Engine::Object& ThemedButton::Content() {
    if (!_content) {
        _content = Kit::Row(*this, "Content", 12.0f, {16.0f, 0.0f}, Engine::Anchor::Center).Stretch().GetObject();
    }
    return *_content;
}

Engine::Image& ThemedButton::Icon() {
    if (!_icon) {
        _icon = Kit::Icon(Content(), {}, 40.0f, _ink);
    }
    return *_icon;
}

Engine::Text& ThemedButton::Caption() {
    if (!_caption) {
        _caption = Kit::Value(Content(), "Caption", TextKind::Button);
        // Must equal `_ink`, or `Show` would take the caption for recoloured and leave it alone.
        _caption->Color = _ink;
    }
    return *_caption;
}

Engine::Text& ThemedButton::Price() {
    if (!_price) {
        _price = Kit::Value(Content(), "Price", TextKind::Figure);
        _price->Color = _ink;
    }
    return *_price;
}

ThemedButton& ThemedButton::SetIcon(std::string_view icon) {
    Icon().SetIcon(icon);
    return *this;
}

ThemedButton& ThemedButton::SetCaption(std::string_view key) {
    Kit::SetKey(Caption(), key);
    return *this;
}

} // namespace Quorvex
