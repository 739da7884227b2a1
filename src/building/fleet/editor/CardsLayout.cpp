// The three cards of the fleet editor's list.

#include "building/fleet/editor/SlotCards.h"
#include "building/fleet/editor/UIShipCard.h"
#include "core/ui/Kit.h"
#include "progression/rewards/RewardPicture.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;
using Engine::RectTransform;

constexpr float CardHeight = 136.0f;
// Shared by the buy and unlock cards, which carry less text than a ship card and are 24 units
// lower.
constexpr float SlotCardHeight = 112.0f;
/// Where the texts start, right of the picture.
constexpr float PictureWidth = 184.0f;
constexpr float CornerCut = 16.0f;

/// A button with an icon and a title; gives the column under the title.
RectTransform& BuildSlotCard(Object& object, std::string_view icon, Engine::Color color, std::string_view key) {
    // The width of 0 is not a fixed size of the card. The height is what this line decides.
    Engine::RectOf(object).SetSize({0.0f, SlotCardHeight});
    ThemedButton::AddTo(object, ButtonStyle::Card);
    // The sign's box is as wide as a ship card's picture area, so the titles of all three kinds of
    // card start at the same distance from the left.
    Kit::Icon(Kit::Box(object, "Sign").DockLeft(PictureWidth), icon, 56.0f, color);
    RectTransform& lines = Kit::Column(object, "Lines", 4.0f, {}, Anchor::Left);
    lines.Stretch({PictureWidth, 0.0f, Theme::Gap, 0.0f});
    Kit::Label(lines, key, TextKind::Heading).SetFontSize(28.0f);
    return lines;
}

} // namespace

// Puts the parts together and stores them in the card's fields. The texts and the hull picture
// stay blank until `SetData` is called with a ship.
UIShipCard& UIShipCard::Build(Object& object) {
    auto& card = object.Add<UIShipCard>();
    card._ShipInFleetColor = Theme::OwnSide;
    card._ShipNotInFleetColor = Theme::DimText;
    card._ShipErrorColor = Theme::Danger;

    Engine::RectOf(object).SetSize({0.0f, CardHeight});
    auto& panel = object.Add<Engine::Shape>(Theme::Panel);
    // The selectable needs a graphic to act on, so the panel is added before it.
    object.Add<Engine::Selectable>().TargetGraphic = panel;
    card._ShipBackground = Kit::Fill(object, "Background", Theme::DimText);
    // Background and foreground are built in the same colour and differ in strength: a faint fill
    // of 0.08 and, with a thickness set, a clearer line of 0.6.
    card._ShipBackground->Tint = Engine::Color().WithAlpha(0.08f);
    card._ShipForeground = Kit::Fill(object, "Foreground", Theme::DimText);
    card._ShipForeground->Tint = Engine::Color().WithAlpha(0.6f);
    card._ShipForeground->Thickness = Theme::LineWidth;
    // All three shapes get the same cut, otherwise the line would not follow the panel's corners.
    panel.Corners = card._ShipBackground->Corners = card._ShipForeground->Corners = Kit::CutCorners(CornerCut);

    card._Icon = Kit::Picture(object, "Hull");
    card._Icon->GetRect().DockLeft(PictureWidth - Theme::Gap, 8.0f);

    card._NameObj = Kit::Value(object, "Name", TextKind::Heading);
    // A long name may shrink from 28 to 24 and is then cut off with an ellipsis.
    Engine::TextStyle name = card._NameObj->Style();
    name.Size = 28.0f;
    name.MinSize = 24.0f;
    name.Ellipsis = true;
    card._NameObj->SetStyle(name).GetRect().DockTop(40.0f, {PictureWidth, 10.0f, Theme::Gap, 0.0f});

    RectTransform& lines = Kit::Column(object, "Lines", 4.0f, {}, Anchor::Left);
    // The right inset keeps the lines clear of the edit button in the lower corner.
    lines.Stretch({PictureWidth, 48.0f, Theme::SmallControl + Theme::Gap, 8.0f});
    RectTransform& figures = Kit::Row(lines, "Figures", 8.0f);
    Kit::Icon(figures, "view-grid", 28.0f, Theme::DimText);
    card._GridInfoObj = Kit::Value(figures, "Footprint", TextKind::Body).SetFontSize(26.0f);
    // A fixed width keeps the cost in the same place on each card, however long the footprint's
    // text is.
    card._GridInfoObj->GetRect().SetSize({64.0f, 0.0f});
    card._CommandPointText = Kit::Value(figures, "Cost", TextKind::Body).SetFontSize(26.0f).SetWrap(false);
    card._StateText = Kit::Value(lines, "State", TextKind::Small).SetWrap(false);

    card._EditButton = Kit::IconButton(object, "EditShip", Theme::Icon::Edit, ButtonStyle::Secondary);
    card._EditButton->GetRect().Place(Anchor::BottomRight, {-10.0f, 10.0f}, Vector2(Theme::SmallControl));
    card._EditButton->OnClick.Add(&card, &UIShipCard::Button_EditShip);
    return card;
}

BuyShipCard& BuyShipCard::Build(Object& object) {
    // The title comes from `BuildSlotCard`, and the small line goes into the column it returns.
    // The slot's index is set by whoever instantiates the card.
    Kit::Label(BuildSlotCard(object, Theme::Icon::Add, Theme::Cyan, "Buy a ship"), "Empty slot", TextKind::Small);
    return object.Add<BuyShipCard>();
}

UnlockShipCard& UnlockShipCard::Build(Object& object) {
    auto& card = object.Add<UnlockShipCard>();
    RectTransform& lines = BuildSlotCard(object, Theme::Icon::Lock, Theme::DimText, "Unlock Ship Slot");
    RectTransform& price = Kit::Row(lines, "Price", 8.0f);
    BuildRewardPicture(price.GetObject(), RewardType::Coin, 32.0f);
    // The price depends on the slot, so the label is created without a number and kept in the
    // card.
    card._ButtonPrice = Kit::Value(price, "SlotPrice").SetFontSize(28.0f);
    card._ButtonPrice->Color = Theme::Coins;
    return card;
}

} // namespace Quorvex
