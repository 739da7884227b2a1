// The look of the reward popup and the level-up screen.

#include "core/ui/EaseIn.h"
#include "core/ui/Kit.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/effects/ParticleSystem.h"
#include "progression/rewards/LevelUpScreen.h"
#include "progression/rewards/RewardsPresentation.h"
#include "ships/effects/ParticleEffect.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;
using Engine::RectTransform;

// The builder behind the `_FlashPrefab` template. It only sets the particles up;
// `AnimationCallback_Flash` places and starts them.
Engine::ParticleSystem& BuildFlash(Object& object) {
    constexpr float Size = 480.0f;
    auto& flash = object.Add<Engine::ParticleSystem>(ParticleEffect::Named("RewardSparkle").Recipe, false);
    flash.Tint = Theme::Amber;
    flash.GetTransform().SetLocalScale(Size);
    // The card keeps no reference to the flash it creates, so the flash has to remove itself.
    flash.DestroyWhenDone = true;
    return flash;
}

/// The card swells a little past its size and settles.
void AddRevealAnimation(Object& card) {
    // The easing times are shares of the clip: the card starts at size 0, reaches 1.12 after 0.6
    // of 0.4 seconds, which is 0.24, and settles at 1 at the end. The event looks the card up as
    // `RewardItem`, which also finds the derived component card.
    auto& animator = card.Add<Engine::Animator>();
    animator.AddClip("Reveal",
                     {.Seconds = 0.4f,
                      .Easing = {{0.0f, 0.0f}, {0.6f, 1.12f}, {1.0f, 1.0f}},
                      .Pose = [](Object& object, float size) { object.GetTransform().SetLocalScale(size); },
                      .Events = {{0.3f, [](Object& object) { object.Get<RewardItem>()->AnimationCallback_Flash(); }}}});
    // Must match the name of the clip added above.
    animator.EntryTrigger = "Reveal";
}

/// One line of what a level brings; gives the figure at its end.
Engine::Text& BuildGain(Kit::Parent list, std::string_view key, std::string_view icon, Engine::Color color) {
    Engine::Shape& well = Kit::Panel(list, std::string(key), PanelStyle::Inset);
    well.GetRect().Place(Anchor::Center, {}, {0.0f, Theme::Control});
    Kit::Icon(well, icon, 48.0f, color).GetRect().Place(Anchor::Left, {24, 0}, {48, 48});
    // The insets keep the text clear of the icon, which ends at 24 + 48 = 72, and of the figure on
    // the right.
    Kit::Label(well, key).SetWrap(false).GetRect().Stretch({96, 0, 128, 0});
    // Must stay a direct child of the panel: `LevelUpScreen::Build` takes the figure's parent to
    // show or hide the whole line.
    Engine::Text& figure = Kit::Value(well, "Value", TextKind::Heading).SetAlignment(Anchor::Right);
    figure.Color = color;
    figure.GetRect().DockRight(96.0f, {Theme::Padding, 0.0f});
    return figure;
}

// Gives the text inside the hexagon, which `Open` fills with the level.
Engine::Text& BuildLevelEmblem(Kit::Parent list) {
    RectTransform& room = Kit::Box(list, "Emblem").Place(Anchor::Center, {}, {0, 224});
    Engine::Shape& frame = Kit::Fill(room, "Frame", Theme::Raised, Engine::ShapeForm::Hexagon);
    frame.BottomColor = Theme::Ground;
    frame.OutlineWidth = 5.0f;
    frame.OutlineColor = Theme::Experience;
    frame.GlowSize = 40.0f;
    frame.GlowColor = Theme::Experience.WithAlpha(0.35f);
    frame.GetRect().Place(Anchor::Center, {}, {168, 192});
    // Mirrors two icons to each side. The inner one spans 120 to 184 from the centre and the outer
    // one 196 to 236, which leaves a gap of 12 and clears the frame's half width of 84.
    for (const float side : {-1.0f, 1.0f}) {
        Kit::Icon(room, Theme::Icon::Experience, 64.0f, Theme::Amber).GetRect().SetAnchoredPosition({side * 152, 0});
        Kit::Icon(room, Theme::Icon::Experience, 40.0f, Theme::Amber).GetRect().SetAnchoredPosition({side * 216, 0});
    }
    return Kit::Value(frame, "Level", TextKind::Display);
}

} // namespace

// Builds what both kinds of card share. It has to run before `SetData`, which writes to the
// picture and text created here.
Engine::Graphic& RewardItem::BuildParts() {
    Object& object = GetObject();
    Engine::RectOf(object).Place(Anchor::Center, {}, {288, 352});
    Engine::Shape& card = Kit::Panel(object, "Card", PanelStyle::Solid);
    card.Color = Theme::Raised;
    card.OutlineColor = Theme::Amber.WithAlpha(0.8f);
    card.GlowSize = 32.0f;
    card.GlowColor = Theme::Amber.WithAlpha(0.18f);

    const Engine::Color halo = Theme::Text.WithAlpha(0.16f);
    // Created before the picture and centred on the same point, so it lies behind it.
    Engine::Shape& glow = Kit::Fill(card, "Glow", halo, Engine::ShapeForm::Circle);
    glow.GlowSize = 72.0f;
    glow.GlowColor = halo;
    glow.GetRect().Place(Anchor::Center, {0, 40}, {104, 104});
    _RewardImage = Kit::Picture(card, "Picture");
    _RewardImage->GetRect().Place(Anchor::Center, {0, 40}, {184, 184});
    _RewardText = Kit::Value(card, "Amount", TextKind::Title).SetAlignment(Anchor::Center);
    _RewardText->GetRect().DockBottom(88.0f, Theme::Gap);

    // The template and the clip are made ready here, so the animation's callback has both at hand
    // when the card pops.
    _FlashPrefab = {"Flash", BuildFlash};
    _BurstClip = Engine::Assets::Get().LoadNow<const Engine::AudioClip>("Reward");
    AddRevealAnimation(object);
    // The plain card ignores this; the component card keeps it to tint it later.
    return glow;
}

RewardItem& RewardItem::Build(Object& object) {
    auto& item = object.Add<RewardItem>();
    item.BuildParts();
    return item;
}

RewardItemComponent& RewardItemComponent::Build(Object& object) {
    auto& item = object.Add<RewardItemComponent>();
    item._GlowImage = item.BuildParts();
    // This card shows a component's name instead of a short amount, so the text is smaller and may
    // wrap.
    item._RewardText->SetFontSize(30.0f).SetWrap(true);
    return item;
}

RewardsPresentation& RewardsPresentation::Build(Object& canvas) {
    const Engine::BuildScope scope;
    RectTransform& root = Kit::Box(canvas, "RewardsPresentation");
    // The popup is built with the rest of the interface, so its root is switched off to keep it
    // from showing at once.
    root.GetObject().SetActive(false);
    root.Add<Engine::Canvas>().SetSortOrder(Theme::Order::Rewards);
    root.Add<Engine::Shape>(Theme::Scrim.WithAlpha(0.92f));
    root.Add<EaseIn>();

    auto& popup = root.Add<RewardsPresentation>();
    Engine::Text& title = Kit::Label(root, "Rewards", TextKind::Display);
    title.Color = Theme::Amber;
    title.GetRect().Place(Anchor::Center, {0, 320}, {1200, 120});
    // As high as a card. Five cards of 288 with gaps of 40 take 1600 of the 1856 units.
    popup._RewardsContainer =
        Kit::Row(root, "Rewards", 40.0f, {}, Anchor::Center).Place(Anchor::Center, {0, 16}, {1856, 352}).GetObject();
    popup._RewardItemPrefab = {"RewardItem", RewardItem::Build};
    // A template of its own, because this card's `SetData` expects a component reward.
    popup._RewardItemComponentPrefab = {"RewardItemComponent", RewardItemComponent::Build};

    ThemedButton& collect = Kit::Button(root, "CollectAll", "Collect all", ButtonStyle::Primary);
    collect.GetRect().Place(Anchor::Center, {0, -296}, {440, 104});
    collect.OnClick.Add(&popup, &RewardsPresentation::Button_CollectAll);
    popup._CollectAllButton = collect.GetObject();
    return popup;
}

LevelUpScreen& LevelUpScreen::Build(Object& canvas) {
    const Engine::BuildScope scope;
    const Kit::Dialog dialog = Kit::Modal(canvas, "LevelUpScreen", "Level up!", {760, 0}, Theme::Order::Rewards);
    auto& screen = dialog.Root.Add<LevelUpScreen>();
    // This button just hides the screen, while Continue below also sends the energy burst. Either
    // way the gift is kept, as `Open` has granted it.
    dialog.Close.OnClick.Add(&screen, &LevelUpScreen::Close);

    screen._levelText = BuildLevelEmblem(dialog.Body);
    RectTransform& gains = Kit::Column(dialog.Body, "Gains", 8.0f);
    screen.EnergyRewardText = BuildGain(gains, "Energy", Theme::Icon::Energy, Theme::Energy);
    screen.CPText = BuildGain(gains, "Command points", "chevron-double-up", Theme::Amber);
    // The parent is the whole line, so hiding it also removes the icon and the caption and not
    // just the figure.
    screen.CommandPointsGroup = screen.CPText->GetObject().Parent();
    // The figure of this line is left without text; just the line itself is kept, to be shown or
    // hidden.
    screen.NewResearchText = BuildGain(gains, "New research available", "flask", Theme::Cyan).GetObject().Parent();

    Kit::Button(dialog.Body, "LevelUpContinue", "Continue", ButtonStyle::Primary)
        .OnClick.Add(&screen, &LevelUpScreen::CloseWithEffect);
    return screen;
}

} // namespace Quorvex
