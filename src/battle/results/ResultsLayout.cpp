/*
 * Builds the finish panels of a battle and the screen for stored results out of the same parts.
 * `ResultFrame` makes the dialog, `Banner` fills the space above its body, and the row and tile
 * helpers return the texts that change later, which the builders keep in the panel's fields. The
 * three finish panels differ only in type, name and `Outcome`, while the results screen holds all
 * three banners at once. Sizes are worked out by hand from the constants below, so a change to one
 * often calls for a change to others.
 */
#include "battle/results/BattleResultsScreen.h"
#include "battle/results/EnemyAvatarUI.h"
#include "battle/results/FinishPanels.h"
#include "core/ui/EaseIn.h"
#include "core/ui/Kit.h"
#include "core/ui/widgets/FillBar.h"
#include "data/PersistentData.h"
#include "engine/animation/Animator.h"
#include "progression/rewards/RewardPicture.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Color;
using Engine::Object;
using Engine::RectTransform;
using Engine::Vector2;

// Less an `Inset` on both sides this leaves 880 - 2 * 40 = 800 for the body. The button row fills
// that exactly with 388 + 24 + 388, so `ButtonSize` must follow a change here; the level bar
// follows by itself.
constexpr float PanelWidth = 880.0f;
constexpr float BannerHeight = 208.0f;
constexpr float Inset = 40.0f;

// What tells one outcome from another. The strings are plain pointers and are not copied here, so
// they must outlive it, as literals do.
struct Outcome {
    const char* Title;
    const char* Emblem;
    Color Accent;
    const char* Sound;
};
constexpr Outcome Victory{"Victory", "trophy", Theme::Amber, "Victory"};
// Has its own looks but shares the sound of a defeat.
constexpr Outcome Draw{"Draw", "scale-balance", Theme::Cyan, "Defeat"};
constexpr Outcome Defeat{"Defeat", "flag-variant", Theme::Red, "Defeat"};

/// A hidden dialog whose body is a column, with room above it for a banner.
Kit::Dialog ResultFrame(Kit::Parent screen, std::string name) {
    const Kit::Dialog dialog = Kit::Modal(screen, std::move(name), "Victory", {PanelWidth, 0.0f});
    // The banner names the outcome, so the dialog's own title goes, together with its parent row;
    // the "Victory" passed above stays out of sight.
    dialog.Title.GetObject().Parent()->SetActive(false);
    dialog.Root.Get<Engine::Shape>()->Color = Theme::Scrim.WithAlpha(0.55f);
    // Lowered a little, which leaves more room for the emblem that rises over the panel's top
    // edge.
    dialog.Panel.SetAnchoredPosition({0.0f, -32.0f});
    // The top padding equals the banner's height, so the first row starts where the banner ends.
    dialog.Panel.GetObject().Get<Engine::VerticalLayoutGroup>()->SetPadding({Inset, BannerHeight, Inset, Inset});
    return dialog;
}

/// The outcome in large letters, under an emblem with wings that stands on the panel's edge.
Object& Banner(Kit::Parent panel, const Outcome& outcome) {
    Engine::Shape& wash = Kit::Fill(panel, "Banner", outcome.Accent.WithAlpha(0.2f));
    wash.BottomColor = outcome.Accent.WithAlpha(0.0f);
    wash.Corners = {.TopLeft = 28.0f};
    // The banner floats over the column's top padding instead of being a row in it. This also lets
    // the three banners of the results screen share one place.
    Kit::Float(wash).DockTop(BannerHeight);

    // Each feather is 88 narrower, 21 lower and darker than the last: widths 440, 352 and 264 at
    // heights 28, 7 and -14. As a feather is 14 high, a gap of 7 stays between them. They are made
    // before the emblem, which covers their middle.
    for (int feather = 0; feather < 3; ++feather) {
        const auto step = static_cast<float>(feather);
        Engine::Shape& wing = Kit::Fill(wash, "Wing", outcome.Accent.Scaled(1.0f - 0.22f * step));
        wing.Corners = {.BottomRight = 13.0f, .BottomLeft = 13.0f};
        wing.GetRect().Place(Anchor::Top, {0.0f, 28.0f - 21.0f * step}, {440.0f - 88.0f * step, 14.0f});
    }
    Engine::Shape& emblem = Kit::Fill(wash, "Emblem", Theme::Raised, Engine::ShapeForm::Hexagon);
    // Of its height of 160, 84 stands above the panel's edge and 76 below it. The title starts 208
    // - 8 - 112 = 88 below the edge, so the two do not touch.
    emblem.GetRect().Place(Anchor::Top, {0.0f, 84.0f}, {140.0f, 160.0f});
    emblem.BottomColor = Theme::Ground;
    emblem.OutlineWidth = 5.0f;
    emblem.OutlineColor = outcome.Accent;
    emblem.GlowSize = 40.0f;
    emblem.GlowColor = outcome.Accent.WithAlpha(0.35f);
    Kit::Icon(emblem, outcome.Emblem, 80.0f, outcome.Accent);

    Engine::Text& title = Kit::Label(wash, outcome.Title, TextKind::Display);
    title.GetRect().DockBottom(112.0f, {Inset, 8.0f});
    title.Color = outcome.Accent;
    return wash.GetObject();
}

/// Gives the text for the name.
Engine::Text& OpponentRow(Kit::Parent body, bool withAvatar) {
    RectTransform& row = Kit::Row(body, "Opponent", Theme::Gap, {}, Anchor::Center).SetHeight(64.0f);
    Kit::Label(row, "against", TextKind::Dim).SetWrap(false);
    // The avatar follows `PersistentData::EnemyData` and not the name in this row, so the screen
    // for stored results asks for none.
    if (withAvatar) {
        // The default picture stands until the enemy's arrives, and remains when no enemy is
        // stored.
        Engine::Image& avatar = Kit::Picture(row, "Avatar").SetSprite(PersistentData::Instance->DefaultAvatarPicture);
        avatar.GetRect().Place(Anchor::Center, {}, Vector2(64.0f)).Add<EnemyAvatarUI>(avatar);
    }
    return Kit::Value(row, "OpponentName", TextKind::Heading);
}

/// Gives the text for the amount; its parent is the tile. Without a type it is the arena's.
Engine::Text& RewardTile(Kit::Parent row, std::string name, std::string_view key, std::optional<RewardType> type) {
    constexpr float PictureSize = 60.0f;
    RectTransform& tile = Kit::Panel(row, name + "Tile", PanelStyle::Inset).GetRect();
    // Down the tile's 176 the picture takes 14 to 74, the amount 74 to 130 and the caption 132 to
    // 164. A larger picture therefore needs the amount moved down and the tile made higher.
    tile.Place(Anchor::Center, {}, {0.0f, 176.0f});
    Engine::Image& picture = type ? BuildRewardPicture(tile.GetObject(), *type, PictureSize)
                                  : Kit::Icon(tile, "trophy-variant", PictureSize, Theme::Violet);
    picture.GetRect().Place(Anchor::Top, {0.0f, -14.0f}, Vector2(PictureSize));
    Kit::Label(tile, key, TextKind::Tag).SetAlignment(Anchor::Center).GetRect().DockBottom(32.0f, 12.0f);
    Engine::Text& amount = Kit::Value(tile, std::move(name), TextKind::Title).SetAlignment(Anchor::Center);
    amount.GetRect().DockTop(56.0f, {12.0f, 74.0f});
    return amount;
}

Engine::Text& ExperienceTile(Kit::Parent row) {
    return RewardTile(row, "ExperienceReward", "Experience", RewardType::Experience);
}

Engine::Text& CoinTile(Kit::Parent row) {
    return RewardTile(row, "CoinReward", "Coins", RewardType::Coin);
}

} // namespace

/// Makes one result panel.
class BattleFinishPanel::Layout {
public:
    // `Panel` must derive from `BattleFinishPanel`, whose fields are filled through the base
    // reference. The rows stand in the order of the calls below, from the opponent down to the
    // buttons.
    template <class Panel>
    static void Build(Kit::Parent screen, std::string name, const Outcome& outcome) {
        const Kit::Dialog dialog = ResultFrame(screen, std::move(name));
        BattleFinishPanel& panel = dialog.Root.Add<Panel>();
        panel._sound = outcome.Sound;
        Banner(dialog.Panel, outcome);
        panel._OpponentName = OpponentRow(dialog.Body, true);
        AddRewards(panel, dialog.Body);
        AddLevel(panel, dialog.Body);
        AddButtons(panel, dialog.Body);
        // Added to the root after the panel, so that its hit area lies over the buttons and not
        // beneath them.
        panel._Blocker = Kit::Box(dialog.Root, "Blocker").Add<Engine::HitArea>().GetObject();
    }

private:
    static void AddRewards(BattleFinishPanel& panel, Kit::Parent body) {
        RectTransform& row = Kit::EqualRow(body, "Rewards");
        panel._ExpReward = ExperienceTile(row);
        panel._CurrencyReward = CoinTile(row);
        panel._ArenaScoreReward = RewardTile(row, "ArenaScoreReward", "Arena score", std::nullopt);
        // The tile, not just the text, so that picture and caption come and go with the amount. It
        // starts hidden, which leaves experience and coins in the row.
        panel._ArenaScoreObject = panel._ArenaScoreReward->GetObject().Parent();
        panel._ArenaScoreObject->SetActive(false);

        RectTransform& boost = Kit::Row(body, "ProgressBoost", 12.0f, {}, Anchor::Center).SetHeight(40.0f);
        Kit::Icon(boost, "chevron-double-up", 36.0f, Theme::Gain);
        Kit::Label(boost, "Progress boost", TextKind::Body).SetWrap(false);
        panel._ProgressBoostText = Kit::Value(boost, "BoostPercent");
        panel._ProgressBoostText->Color = Theme::Gain;
        // The whole row is kept besides its text, so that icon and label can be hidden with the
        // number.
        panel._ProgressBoostObject = boost.GetObject();
    }

    static void AddLevel(BattleFinishPanel& panel, Kit::Parent body) {
        constexpr Vector2 BadgeSize(76.0f, 88.0f);
        // The width left beside the badge after a gap of 24: 880 - 80 - 76 - 24 = 700.
        constexpr Vector2 BarSize(PanelWidth - 2.0f * Inset - BadgeSize.x - 24.0f, 24.0f);
        RectTransform& row = Kit::Box(body, "Level").Place(Anchor::Center, {}, {0.0f, BadgeSize.y});
        Engine::Shape& badge = Kit::Fill(row, "LevelBadge", Theme::Raised, Engine::ShapeForm::Hexagon);
        badge.GetRect().Place(Anchor::Left, {}, BadgeSize);
        badge.OutlineWidth = 3.0f;
        badge.OutlineColor = Theme::Experience;
        panel._LevelText = Kit::Value(badge, "LevelText", TextKind::Heading).SetAlignment(Anchor::Center);
        // Label and bar are both placed from the middle of the row's right side: the label spans 4
        // to 36 above it, the bar 2 to 26 below it, within the 44 that the row has each way.
        Kit::Label(row, "Level", TextKind::Tag).GetRect().Place(Anchor::Right, {0.0f, 20.0f}, {BarSize.x, 32.0f});
        panel._LevelFill = FillBar::Build(row.GetObject(), "LevelBar", Theme::Experience, BarSize);
        panel._LevelFill->GetRect().Place(Anchor::Right, {0.0f, -14.0f}, BarSize);
    }

    static void AddButtons(BattleFinishPanel& panel, Kit::Parent body) {
        constexpr Vector2 ButtonSize(388.0f, 96.0f);
        RectTransform& row = Kit::Row(body, "Buttons", 24.0f, {}, Anchor::Center).SetHeight(ButtonSize.y);

        ThemedButton& advert = Kit::Card(row, "AdvertCoinsButton", ButtonSize).SetIcon(Theme::Icon::Video);
        advert.SetStyle(ButtonStyle::Secondary);
        advert.OnClick.Add(&panel, &BattleFinishPanel::Button_Get3XCoins);
        panel._3XButton = advert.GetObject();
        panel._3XRewardText = advert.Caption();
        Engine::Shape& tag = Kit::Fill(advert, "Multiplier", Theme::Gain);
        tag.Corners = Kit::CutCorners(8.0f);
        // Sticks out over the button's corner, by 8 to the right and 14 upwards.
        tag.GetRect().Place(Anchor::TopRight, {8.0f, 14.0f}, {64.0f, 36.0f});
        panel._XRewardValueText = Kit::Value(tag, "Times", TextKind::Tag).SetAlignment(Anchor::Center);
        panel._XRewardValueText->Color = Theme::Ink;

        // Its place is kept, so that the advert button does not slip from under a finger when it appears.
        RectTransform& place = Kit::Box(row, "ReturnPlace").Place(Anchor::Center, {}, ButtonSize);
        ThemedButton& back = Kit::Button(place, "ReturnButton", "Continue", ButtonStyle::Primary);
        back.GetRect().Stretch().Add<EaseIn>();
        back.OnClick.Add(&panel, &BattleFinishPanel::Button_Return);
        // The button and not its place is kept, so hiding it leaves the gap of 388 in the row.
        panel._ReturnButton = back.GetObject();
    }
};

// `FinishPanels` dereferences the instances of all three, so the draw panel has to be built as
// well.
void BattleFinishPanel::BuildAll() {
    RectTransform& screen = Kit::Screen("BattleResults", Theme::Order::Popup);
    Layout::Build<VictoryPanel>(screen, "VictoryPanel", Victory);
    Layout::Build<DrawPanel>(screen, "DrawPanel", Draw);
    Layout::Build<DefeatPanel>(screen, "DefeatPanel", Defeat);
}

BattleResultsScreen& BattleResultsScreen::Build(Object& parent) {
    const Kit::Dialog dialog = ResultFrame(parent, "BattleResultsScreen");
    auto& screen = dialog.Root.Add<BattleResultsScreen>();
    // Each banner's object is kept, so that the one that fits the result can be shown and the
    // others hidden.
    screen._VictoryObject = Banner(dialog.Panel, Victory);
    screen._DrawObject = Banner(dialog.Panel, Draw);
    screen._DefeatObject = Banner(dialog.Panel, Defeat);
    screen._OpponentName = OpponentRow(dialog.Body, false);
    RectTransform& rewards = Kit::EqualRow(dialog.Body, "Rewards");
    screen._ExperienceText = ExperienceTile(rewards);
    screen._CoinText = CoinTile(rewards);
    Kit::Button(dialog.Body, "CollectButton", "Collect", ButtonStyle::Primary)
        .OnClick.Add(&screen, &BattleResultsScreen::Button_Collect);

    // Grows the panel from 92 percent to full size; halfway, at a progress of 0.5, the scale is
    // 0.96. It captures nothing, so the clip may keep it after this function returns.
    const auto swell = [](Object& panel, float progress) {
        panel.GetTransform().SetLocalScale(Engine::Lerp(0.92f, 1.0f, progress));
    };
    // Sits on the panel and not on the root, so the scrim behind it keeps its size while the panel
    // swells.
    screen._PanelAnim = dialog.Panel.Add<Engine::Animator>();
    screen._PanelAnim->AddClip("Play", {.Seconds = Theme::EaseSeconds, .Pose = swell});
    return screen;
}

} // namespace Quorvex
