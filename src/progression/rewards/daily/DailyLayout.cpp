// The look of the free container and the login streak.

#include "core/ui/Kit.h"
#include "engine/assets/Assets.h"
#include "progression/rewards/RewardPicture.h"
#include "progression/rewards/daily/DailyBonusButton.h"
#include "progression/rewards/daily/DailyLoginRewardPanel.h"
#include "progression/rewards/daily/DaliLoginRewardObject.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;
using Engine::RectTransform;

// Serves as the spacing of the day row and as the size and offset of the chevron between two days,
// so the chevron keeps to the gap when this value changes.
constexpr float DayGap = 24.0f;
// Used for a day and for the row that holds the days, so the two heights stay equal.
constexpr float DayHeight = 368.0f;

// Returns the text, not the row. `ShowAmount` later hides the whole row through the text's parent,
// so the text must stay a direct child of the row.
Engine::Text& BuildAmount(Kit::Parent list, RewardType type) {
    RectTransform& row = Kit::Row(list, "Amount", 8.0f, {}, Anchor::Center).SetHeight(44.0f);
    BuildRewardPicture(row.GetObject(), type, 36.0f);
    return Kit::Value(row, "Value");
}

// Gift, checkmark and lock share this one spot at the bottom of a day. They do not collide,
// because `Show` turns on only the one that fits the state.
Object& BuildStateIcon(Kit::Parent cell, std::string name, std::string_view icon, Engine::Color color) {
    Object& object = Kit::Icon(cell, icon, 40.0f, color).GetRect().Place(Anchor::Bottom, {0, 16}, {40, 40}).GetObject();
    object.SetName(std::move(name));
    return object;
}

// The gift hangs under the frame, so it appears and disappears with it and `Show` needs no line of
// its own for it.
Object& BuildTodayFrame(Kit::Parent cell) {
    Engine::Shape& frame = Kit::Panel(cell, "Highlight", PanelStyle::Inset);
    frame.Color = Theme::Raised.Scaled(1.25f);
    frame.BottomColor = Theme::Panel;
    frame.OutlineColor = Theme::Amber;
    frame.OutlineWidth = 2.0f * Theme::LineWidth;
    frame.GlowSize = 24.0f;
    frame.GlowColor = Theme::Amber.WithAlpha(0.3f);
    BuildStateIcon(frame, "Gift", "gift", Theme::Amber);
    return frame.GetObject();
}

} // namespace

// The component sits on the card's own object. The references filled in here are the ones that
// `EnableItem` and `DisableItem` use, so they must be set before either runs.
DailyBonusButton& DailyBonusButton::Build(Object& parent) {
    const Engine::BuildScope scope;
    ThemedButton& card = Kit::Card(parent, "DailyBonus", {328, 96});
    auto& button = card.GetObject().Add<DailyBonusButton>();
    card.OnClick.Add(&button, &DailyBonusButton::OnPointerClick);
    button._Background = card;
    button._Icon =
        Kit::Picture(card, "Icon").SetSprite(Engine::Assets::Get().LoadNow<const Engine::Sprite>("Rewards/Container"));
    button._Icon->GetRect().Place(Anchor::Left, {12, 0}, {72, 72});

    // The picture starts at 12 and is 72 wide, so it ends at 84. The left inset of 92 leaves 8
    // units before the texts.
    RectTransform& lines = Kit::Column(card, "Lines", 0.0f, {}, Anchor::Left).Stretch({92, 0, 12, 0});
    Kit::Label(lines, "Daily bonus", TextKind::Heading).SetFontSize(28.0f);
    Engine::Text& info = Kit::Label(lines, "Tap to open", TextKind::Small).SetWrap(false);
    info.Color = Theme::Amber;
    button._InfoTextObject = info.GetObject();
    button._TimerText = Kit::Value(lines, "Timer", TextKind::Small).SetWrap(false);
    button._TimerObject = button._TimerText->GetObject();
    return button;
}

// Takes the finished card from `Build` and only rearranges it, so the click handler and the
// references are set up in one place.
DailyBonusButton& DailyBonusButton::BuildTile(Object& parent) {
    DailyBonusButton& button = Build(parent);
    Engine::RectOf(button).SetSize({248, 232});
    button._Icon->GetRect().Place(Anchor::Top, {0, -16}, {120, 120});
    // The column is reached through the timer, so the timer has to stay its direct child.
    Object& lines = *button._TimerObject->Parent();
    // The picture covers 16 to 136 from the top. The texts start at 232 - 16 - 72 = 144, which
    // leaves 8 units between them.
    Engine::RectOf(lines).DockBottom(72.0f, {12, 16});
    for (Engine::Text* line : lines.GetAllInChildren<Engine::Text>()) {
        line->SetAlignment(Anchor::Center);
    }
    return button;
}

// Builds the parts for all three states at once; `SetData` then picks which of them show. The
// heights add up to `DayHeight`: the picture ends at 72 + 128 = 200, the amounts start at 368 - 64
// - 96 = 208, and the state icon keeps to the lowest 56 units.
DaliLoginRewardObject& DaliLoginRewardObject::Build(Object& object) {
    Engine::RectOf(object).Place(Anchor::Center, {}, {0.0f, DayHeight});
    auto& day = object.Add<DaliLoginRewardObject>();
    const Engine::Shape& well = Kit::Panel(object, "Well", PanelStyle::Inset);
    day._Highlight = BuildTodayFrame(object);

    day._dayText = Kit::Value(object, "Number", TextKind::Button).SetFontSize(28.0f);
    day._dayText->GetRect().DockTop(64.0f, 8.0f);
    day._Icon = Kit::Picture(object, "Icon");
    day._Icon->GetRect().Place(Anchor::Top, {0, -72}, {128, 128});
    RectTransform& amounts = Kit::Column(object, "Amounts", 0.0f, {}, Anchor::Center).DockBottom(96.0f, {0, 64});
    day._CreditsText = BuildAmount(amounts, RewardType::Coin);
    day._CrystalsText = BuildAmount(amounts, RewardType::Crystal);

    // Comes after the picture and the amounts so that it dims them, and before the checkmark so
    // that the checkmark stays bright. It copies the well's corners, or it would stick out at the
    // rounded edges.
    Engine::Shape& shade = Kit::Fill(object, "Gradient", Theme::Ground.WithAlpha(0.55f));
    shade.BottomColor = Theme::Gain.Scaled(0.2f).WithAlpha(0.7f);
    shade.Corners = well.Corners;
    day._Gradient = shade.GetObject();
    day._CheckmarkIcon = BuildStateIcon(object, "Checkmark", Theme::Icon::Check, Theme::Gain);
    day._LockIcon = BuildStateIcon(object, "Lock", Theme::Icon::Lock, Theme::DimText.Scaled(0.7f));
    day._Divider = Kit::Icon(object, "chevron-right", DayGap, Theme::DimText)
                       .GetRect()
                       .Place(Anchor::Right, {DayGap, 0.0f}, Vector2(DayGap))
                       .GetObject();
    return day;
}

DailyLoginRewardPanel& DailyLoginRewardPanel::Build(Object& canvas) {
    const Engine::BuildScope scope;
    const Kit::Dialog dialog = Kit::Modal(canvas, "DailyLoginRewardPanel", "Daily login rewards", {1640, 736});
    // `Close` alone does not refresh the counters, so leaving that way would keep the lowered
    // numbers that `Open` wrote. Claiming does both.
    dialog.Close.GetObject().SetActive(false);
    auto& panel = dialog.Root.Add<DailyLoginRewardPanel>();
    panel._Prefab = {"Day", DaliLoginRewardObject::Build};

    Kit::Label(dialog.Body, "Come back every day to keep your streak going.", TextKind::Dim)
        .GetRect()
        .DockTop(48.0f, {8, 0});
    panel._Content = Kit::EqualRow(dialog.Body, "Days", DayGap).DockTop(DayHeight, {0, 72}).GetObject();
    ThemedButton& claim = Kit::Button(dialog.Body, "ClaimLoginReward", "Claim", ButtonStyle::Primary);
    claim.GetRect().Place(Anchor::Bottom, {}, {440, 96});
    claim.OnClick.Add(&panel, &DailyLoginRewardPanel::Button_Claim);
    return panel;
}

} // namespace Quorvex
