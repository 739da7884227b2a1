/*
 * Builds the dialog box once, hidden, and stores in it the pieces that DialogSystem fills and
 * switches for each line. Clicks go to the box, which passes them to the dialog last given to
 * SetData, so several dialogs can share it. DialogSystem::Begin calls SetData before it shows the
 * box, so a click finds its dialog.
 */
#include "battle/tutorial/DialogBox.h"

#include "core/ui/EaseIn.h"
#include "core/ui/Kit.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Vector2;

constexpr Vector2 BoxSize(1392.0f, 208.0f);
constexpr float PortraitSize = 272.0f;
/// The portrait stands at the right, where it covers neither fleet.
constexpr float PortraitRoom = PortraitSize + 48.0f;
constexpr Vector2 ButtonSize(224.0f, Theme::Control);

// Both buttons get the same place, since DialogSystem shows one of them at a time.
ThemedButton& CornerButton(Kit::Parent box, std::string name, std::string_view key) {
    ThemedButton& button = Kit::Button(box, std::move(name), key, ButtonStyle::Primary);
    button.GetRect().Place(Anchor::BottomRight, {-PortraitRoom, 24.0f}, ButtonSize);
    return button;
}

} // namespace

DialogBox& DialogBox::Build(Engine::Object& parent) {
    Engine::Shape& panel = Kit::Panel(parent, "DialogBox", PanelStyle::Solid);
    panel.GetObject().SetActive(false);
    panel.OutlineColor = Theme::Cyan.WithAlpha(0.6f);
    Engine::RectTransform& rect = panel.GetRect().Place(Anchor::BottomRight, {-24.0f, 24.0f}, BoxSize);
    rect.Add<EaseIn>().Growing = rect.GetTransform();
    auto& box = rect.Add<DialogBox>();

    Engine::Shape& frame = Kit::Fill(rect, "PortraitFrame", Theme::Ground);
    // The frame rises above the box: its top is at 24 + 272 = 296, which is 88 over the box's 208.
    frame.GetRect().Place(Anchor::BottomRight, {-24.0f, 24.0f}, Vector2(PortraitSize));
    frame.OutlineWidth = Theme::LineWidth;
    frame.OutlineColor = Theme::Cyan;
    frame.GlowSize = 16.0f;
    frame.GlowColor = Theme::Cyan.WithAlpha(0.2f);
    box.CharacterIcon = Kit::Picture(frame, "Portrait");
    box.CharacterIcon->GetRect().Stretch(6.0f);

    box.NameText = Kit::Value(rect, "Speaker", TextKind::Heading);
    box.NameText->Color = Theme::Cyan;
    box.NameText->GetRect().DockTop(48.0f, {Theme::Padding, 24.0f, PortraitRoom, 0.0f});
    box.LineText = Kit::Value(rect, "Line", TextKind::Body).SetFontSize(32.0f).SetAlignment(Anchor::TopLeft);
    // The right inset is 320 + 224 + 24 = 568, which keeps a long line off the button and the
    // portrait. The top inset of 80 leaves 8 below the name, which ends at 24 + 48 = 72.
    box.LineText->GetRect().Stretch({Theme::Padding, 80.0f, PortraitRoom + ButtonSize.x + 24.0f, 16.0f});

    ThemedButton& next = CornerButton(rect, "DialogNext", "Next");
    next.OnClick.Add(&box, &DialogBox::Button_Next);
    box.NextButton = next.GetObject();
    ThemedButton& close = CornerButton(rect, "DialogClose", "Understood");
    close.OnClick.Add(&box, &DialogBox::Button_Close);
    box.CloseButton = close.GetObject();
    return box;
}

} // namespace Quorvex
