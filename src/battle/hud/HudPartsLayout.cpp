/*
 * Lays out three parts of the battle overlay: the ship card, the special action button and the
 * pause dialog. Each Build makes the child objects, places them by fixed measures and stores those
 * that change later in the component's references, which the runtime methods then use without
 * checks. Build therefore has to come before SetSide, SetData or the first frame. Children made
 * later lie over earlier ones, which is why the wreck cover, the cooldown and the glow come at the
 * end.
 */
#include "battle/hud/GameShipInfoUI.h"
#include "battle/hud/PauseScreen.h"
#include "battle/hud/SpecialActionButton.h"
#include "core/ui/Kit.h"
#include "core/ui/widgets/FillBar.h"
#include "engine/input/StepLatch.h"

namespace Quorvex {

using Engine::Anchor;
using Engine::Object;
using Engine::Vector2;

void GameShipInfoUI::Build() {
    constexpr float Left = 84.0f;
    // What remains right of the silhouette: 336 - 84 - 16 = 236.
    constexpr float Width = Size.x - Left - 16.0f;
    constexpr float AmmoWidth = 108.0f;
    constexpr float AmmoIconSize = 22.0f;

    Object& object = GetObject();
    Engine::RectOf(object).SetSize(Size);
    _card = ThemedButton::AddTo(object, ButtonStyle::Card);
    _card->Frame().Corners = Kit::CutCorners(12.0f);
    // A card chooses the ship that is flown or its target, which the fight takes up at its next step.
    _card->OnClick.Add(this, [this] { Engine::AtNextStep(this, [this] { OnClick(); }); });

    _ShipIcon = Kit::Picture(object, "Silhouette");
    _ShipIcon->GetRect().Place(Anchor::Left, {10.0f, 0.0f}, Vector2(64.0f));
    _SideMark = Kit::Icon(object, {});
    _SideMark->GetRect().Place(Anchor::TopRight, {-12.0f, -8.0f}, Vector2(24.0f));

    _ShipName = Kit::Value(object, "Name", TextKind::Small);
    Engine::TextStyle style = _ShipName->Style();
    style.Wrap = false;
    style.Ellipsis = true;
    style.MinSize = 24.0f;
    // The name gives up 24 units to the side mark: it runs from 84 to 296, and the mark begins at
    // 300. A longer name ends in an ellipsis.
    _ShipName->SetStyle(style).GetRect().Place(Anchor::TopLeft, {Left, -4.0f}, {Width - 24.0f, 32.0f});
    _ShipName->Color = Theme::Text;

    // Each pool is led by the icon that the ship editor gives it, so that no figure is told by colour alone.
    constexpr float RowHeight = 20.0f;
    // Takes the distance from the card's top as a positive number and negates it. Rows are 20
    // high, so tops of 34, 54 and 74 stack without gaps and end at 94 of the card's 100.
    const auto bar = [&object](std::string name, std::string_view icon, Engine::Color color, float top,
                               Vector2 size) -> FillBar& {
        FillBar& made = FillBar::Build(object, std::move(name), icon, color, size, RowHeight);
        made.Holder().Place(Anchor::TopLeft, {Left, -top}, made.Holder().Size());
        return made;
    };
    // A row's icon and a gap of 6 leave 236 - 26 = 210 for the health bar. Armour and shields
    // share their rows with the ammunition, so their bars get 210 - 108 - 22 - 12 = 68.
    constexpr float BarsWidth = Width - RowHeight - 6.0f;
    const Vector2 pool(BarsWidth - AmmoWidth - AmmoIconSize - 12.0f, 8.0f);
    _HealthFill = bar("Health", "heart", Theme::Health, 34.0f, {BarsWidth, 10.0f});
    _ArmorFill = bar("Armor", "hexagon", Theme::Armor, 54.0f, pool);
    _ShieldFill = bar("Shields", "shield", Theme::Shields, 74.0f, pool);
    _MissileDefenceAmmoText = Kit::Value(object, "Ammo", TextKind::Small).SetWrap(false).SetAlignment(Anchor::Left);
    _MissileDefenceAmmoText->SetFontSize(24.0f).GetRect().Place(Anchor::TopRight, {-16.0f, -58.0f}, {AmmoWidth, 30.0f});
    _MissileDefenceAmmoText->Color = Theme::Violet;
    // Ammunition for point defence, not its strength, which wears the radar in the ship editor.
    Kit::Icon(object, "package-variant", 0.0f, Theme::Violet)
        .GetRect()
        .Place(Anchor::TopRight, {-20.0f - AmmoWidth, -62.0f}, Vector2(AmmoIconSize));

    // Darkens the whole card, so it copies the frame's cut corners. It stays hidden until OnFrame
    // finds the ship destroyed or gone.
    Engine::Shape& wreck = Kit::Fill(object, "Wreck", Theme::Ground.WithAlpha(0.68f));
    wreck.Corners = _card->Frame().Corners;
    Kit::Icon(wreck, Theme::Icon::Close, 0.0f, Theme::DimText).GetRect().Place(Anchor::Left, {14, 0}, Vector2(60.0f));
    _WreckMark = wreck.GetObject();
    _WreckMark->SetActive(false);
}

// Sets the colours first, because ShowHighlight at the end paints the silhouette with them. The
// card is left without a highlight, though the static holder of the active card is not touched.
void GameShipInfoUI::SetSide(bool isOwner) {
    _ActiveColor = Theme::Text;
    _InactiveColor = isOwner ? Theme::OwnSide : Theme::EnemySide;
    _SideMark->SetIcon(isOwner ? "navigation" : "crosshairs").Color = _InactiveColor;
    ShowHighlight(false);
}

SpecialActionButton& SpecialActionButton::Build(Object& object) {
    constexpr float IconSide = 56.0f;
    constexpr float Width = 200.0f;
    constexpr float Height = 176.0f;
    constexpr float Inset = 10.0f;
    Engine::RectOf(object).SetSize({Width, Height});
    ThemedButton& frame = ThemedButton::AddTo(object, ButtonStyle::Card);
    auto& button = object.Add<SpecialActionButton>();
    frame.OnClick.Add(&button, &SpecialActionButton::OnClick);

    // Equal size and minimum keep the text at 24 instead of letting it shrink. Two lines at a line
    // height of 1 need 48 units, which fits the boxes of 50 below.
    const auto line = [](Kit::Parent parent, std::string name, Engine::Color color) -> Engine::Text& {
        Engine::Text& text = Kit::Value(parent, std::move(name), TextKind::Small);
        Engine::TextStyle style = text.Style();
        style.Size = 24.0f;
        style.MinSize = 24.0f;
        style.LineHeight = 1.0f;
        style.Ellipsis = true;
        text.SetStyle(style).Color = color;
        return text;
    };
    // The picture and the kind of slot; under them what it is, and what a tap does now, in up to two lines each.
    button._Icon = Kit::Picture(object, "Icon");
    button._Icon->GetRect().Place(Anchor::TopLeft, {Inset, -Inset}, Vector2(IconSide));
    button._TypeText = line(object, "Type", Theme::DimText).SetWrap(false);
    // Begins at 56 + 20 = 76 and is 200 - 56 - 30 = 114 wide, so it ends at 190, one inset from
    // the edge.
    button._TypeText->GetRect().Place(Anchor::TopLeft, {IconSide + 2.0f * Inset, -Inset},
                                      {Width - IconSide - 3.0f * Inset, IconSide});
    button._NameText = line(object, "Name", Theme::Text);
    button._NameText->GetRect().Place(Anchor::TopLeft, {Inset, -IconSide - Inset - 4.0f},
                                      {Width - 2.0f * Inset, 50.0f});
    button._ActionText = line(object, "Action", Theme::Amber);
    button._ActionText->GetRect().Place(Anchor::BottomLeft, {Inset, Inset}, {Width - 2.0f * Inset, 50.0f});

    // A dark cover whose swept part is the cooldown still to run. ShowCooldown sets its fill
    // amount: 1 covers the button, 0 leaves it clear.
    Engine::Shape& cooldown = Kit::Fill(object, "Cooldown", Theme::Ground.WithAlpha(0.62f));
    cooldown.Corners = frame.Frame().Corners;
    cooldown.FillMethod = Engine::FillMethod::CounterClockwise;
    button._FillImage = cooldown;

    // White, to be tinted.
    const Engine::Color white;
    Engine::Shape& glow = Kit::Fill(object, "Glow", white.WithAlpha(0.0f));
    glow.BottomColor = white.WithAlpha(0.16f);
    glow.Corners = frame.Frame().Corners;
    glow.OutlineWidth = 1.5f * Theme::LineWidth;
    glow.OutlineColor = white;
    // Stays cyan unless SetColor finds a colour for the component's type.
    glow.Tint = Theme::Cyan;
    button._RegularGlow = glow;
    return button;
}

// The screen and the blocker are siblings under the same parent, and the surrender button is left
// out where giving up is not offered.
PauseScreen& PauseScreen::Build(Object& parent, bool withSurrender) {
    const Kit::Dialog dialog = Kit::Modal(parent, "PauseScreen", "Paused", {640.0f, 0.0f});
    auto& screen = dialog.Root.Add<PauseScreen>();
    // The dialog's own close button has to resume as well; hiding the screen alone would leave the
    // time scale at zero.
    dialog.Close.OnClick.Add(&screen, &PauseScreen::Button_Resume);
    Kit::Button(dialog.Body, "ResumeButton", "Resume", ButtonStyle::Primary, "play")
        .OnClick.Add(&screen, &PauseScreen::Button_Resume);
    if (withSurrender) {
        Kit::Button(dialog.Body, "SurrenderButton", "Surrender", ButtonStyle::Danger, "flag-variant")
            .OnClick.Add(&screen, &PauseScreen::Button_Exit);
        Kit::Label(dialog.Body, "Surrendering counts as a defeat.", TextKind::Small).SetAlignment(Anchor::Center);
    }

    // Beside the screen, which is gone by the time this is needed, and under the result panels.
    Engine::RectTransform& blocker = Kit::Box(parent, "SurrenderBlocker");
    blocker.GetObject().SetActive(false);
    blocker.Add<Engine::Canvas>().SetSortOrder(Theme::Order::Menu);
    // Takes the taps over the whole parent once Button_Exit shows it, so that nothing beneath can
    // be used while the battle ends.
    blocker.Add<Engine::HitArea>();
    screen._Blocker = blocker.GetObject();
    return screen;
}

} // namespace Quorvex
