// The look of the counters in the top bar.

#include "core/navigation/SceneButtons.h"
#include "core/ui/Kit.h"
#include "progression/rewards/RewardPicture.h"
#include "progression/rewards/counters/CurrencyUI.h"
#include "progression/rewards/counters/EnergyBarUI.h"
#include "progression/rewards/counters/PlayerLevelUI.h"

namespace Quorvex {
namespace {

using Engine::Anchor;

constexpr float IconSize = 44.0f;
// Left edge of the figures, clear of the icon: 44 wide after a margin of Theme::Gap, it fits while
// that gap stays under 24.
constexpr float FigureLeft = 68.0f;

// Returns the picture's transform, which each counter keeps as the landing point for flying
// rewards.
Engine::Transform& BuildIcon(Engine::Object& counter, RewardType type) {
    return BuildRewardPicture(counter, type, IconSize)
        .GetRect()
        .Place(Anchor::Left, {Theme::Gap, 0.0f}, Vector2(IconSize))
        .GetTransform();
}

// Without the shop link this is a plain panel 208 wide. With it, it is a card 248 wide that
// carries the shop button and a plus sign, and the caller must leave room for that sign on the
// right.
Engine::Object& BuildCurrencyFrame(Engine::Object& parent, std::string name, bool leadsToShop) {
    if (!leadsToShop) {
        Engine::Shape& frame = Kit::Panel(parent, std::move(name));
        frame.Corners = Kit::CutCorners(16.0f);
        return frame.GetRect().Place(Anchor::Center, {}, {208.0f, Theme::SmallControl}).GetObject();
    }
    Engine::Object& card = Kit::Card(parent, std::move(name), {248.0f, Theme::SmallControl}).GetObject();
    card.Add<Button_LoadShopScene>();
    Engine::Image& plus = Kit::Icon(card, Theme::Icon::Add, 32.0f, Theme::Cyan);
    plus.GetRect().Place(Anchor::Right, {-12, 0}, {32, 32}).GetObject().SetName("Plus");
    return card;
}

} // namespace

CurrencyUI& CurrencyUI::Build(Engine::Object& parent, CurrencyType currency, bool leadsToShop) {
    const Engine::BuildScope scope;
    const bool coins = currency == CurrencyType::Coins;
    Engine::Object& frame = BuildCurrencyFrame(parent, coins ? "CoinCounter" : "CrystalCounter", leadsToShop);
    // OnEnable calls Refresh, which writes through _Value and reads _Currency, so both must be set
    // before it runs. Keep the Add inside the build scope and the assignments in this method.
    auto& counter = frame.Add<CurrencyUI>();
    counter._Currency = currency;
    counter._icon = BuildIcon(frame, coins ? RewardType::Coin : RewardType::Crystal);
    counter._Value = Kit::Value(frame, "Value");
    // The plus sign takes 12 + 32 = 44 units on the right, so an inset of 48 leaves 4 between it
    // and the figure. The figure gets 248 - 68 - 48 = 132 units with the sign and 208 - 68 - 12 =
    // 128 without.
    counter._Value->GetRect().Stretch({FigureLeft, 0.0f, leadsToShop ? 48.0f : 12.0f, 0.0f});
    return counter;
}

EnergyBarUI& EnergyBarUI::Build(Engine::Object& parent) {
    const Engine::BuildScope scope;
    ThemedButton& card = Kit::Card(parent, "EnergyCounter", {272.0f, Theme::SmallControl});
    auto& bar = card.GetObject().Add<EnergyBarUI>();
    card.OnClick.Add(&bar, &EnergyBarUI::OnPointerClick);
    bar._icon = BuildIcon(card.GetObject(), RewardType::Energy);

    bar._EnergyText = Kit::Value(card, "Value");
    // The right inset of 88 covers the timer, 64 wide and 20 from the edge, plus a gap of 4.
    // Widening the timer means raising this number too.
    bar._EnergyText->GetRect().Stretch({FigureLeft, 0.0f, 88.0f, 14.0f});
    bar._TimerText = Kit::Value(card, "Timer", TextKind::Small).SetWrap(false).SetAlignment(Anchor::Right);
    bar._TimerText->GetRect().DockRight(64.0f, {0.0f, 0.0f, 20.0f, 14.0f});
    Meter& meter = Kit::Bar(card, "Charge", Theme::Energy);
    meter.GetRect().DockBottom(6.0f, {FigureLeft, 0.0f, 20.0f, 12.0f});
    // UpdateEnergy sets FillAmount on the meter's fill directly, so the fill is kept and not the
    // meter.
    bar._FillBar = meter.Fill();
    return bar;
}

PlayerLevelUI& PlayerLevelUI::Build(Engine::Object& parent) {
    const Engine::BuildScope scope;
    Engine::RectTransform& box = Kit::Box(parent, "PlayerLevel").Place(Anchor::Center, {}, {176, Theme::SmallControl});
    // As with the currency counter, OnEnable writes through _Value, which is assigned just below.
    auto& level = box.Add<PlayerLevelUI>();
    level._Value = Kit::Value(box, "Value").SetFontSize(28.0f);
    level._Value->Color = Theme::Experience;
    level._Value->GetRect().DockTop(36.0f);
    // The meter itself is kept here, because OnFrame goes through SetFill.
    level._experience = Kit::Bar(box, "Experience", Theme::Experience);
    level._experience->GetRect().DockBottom(12.0f, {0.0f, 14.0f});
    return level;
}

} // namespace Quorvex
