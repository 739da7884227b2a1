// The look of the energy store and of the energy gift.

#include "core/ui/Kit.h"
#include "progression/rewards/RewardPicture.h"
#include "progression/store/energy/EnergyBuyPanel.h"
#include "progression/store/energy/EnergyRewardTutorial.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::RectTransform;

// Shared by all the offer cards, so that their titles, amounts and buttons line up across the row.
constexpr float OfferHeight = 464.0f;

/// A glowing bolt with a figure beside it, which it gives.
Engine::Text& BuildEnergyAmount(RectTransform& row, float boltSize) {
    RectTransform& bolt = Kit::Box(row, "Bolt").Place(Anchor::Center, {}, Vector2(boltSize));
    const Engine::Color halo = Theme::Energy.WithAlpha(0.16f);
    Engine::Shape& glow = Kit::Fill(bolt, "Glow", halo, Engine::ShapeForm::Circle);
    // Glow and halo are fractions of the bolt's size and keep their proportions in each use: a
    // bolt of 176 has a GlowSize of 70.4.
    glow.GlowSize = boltSize * 0.4f;
    glow.GlowColor = halo;
    glow.GetRect().Stretch(boltSize * 0.3f);
    BuildRewardPicture(bolt.GetObject(), RewardType::Energy, boltSize);
    // Capitals are off so that the "x" in an amount such as "x10" keeps its case.
    return Kit::Value(row, "Amount", TextKind::Display).SetCapitals(false);
}

// The parts of one offer that the panel still has to fill or wire. It holds references to widgets
// in the canvas, owns nothing and is needed only while the panel is being built.
struct Offer {
    RectTransform& Card;
    Engine::Text& Amount;
    /// Under the amount.
    Engine::Text& Note;
    ThemedButton& Button;
};

// `name` goes to the button, and the card gets it with a suffix: "RefillEnergy" gives the card
// "RefillEnergyOffer" and the button "RefillEnergy".
Offer BuildOffer(RectTransform& row, const std::string& name, std::string_view titleKey, float boltSize) {
    RectTransform& card =
        Kit::Panel(row, name + "Offer", PanelStyle::Inset).GetRect().Place(Anchor::Center, {}, {0.0f, OfferHeight});
    Kit::Label(card, titleKey, TextKind::Heading).SetAlignment(Anchor::Center).GetRect().DockTop(56.0f, 24.0f);
    Engine::Text& amount =
        BuildEnergyAmount(Kit::Row(card, "Energy", 0.0f, {}, Anchor::Center).DockTop(184.0f, {24, 88}), boltSize);
    Engine::Text& note = Kit::Value(card, "Note", TextKind::Small).SetAlignment(Anchor::Center).SetWrap(false);
    // From the top, the title takes 24 to 80 and the amount 88 to 272. The note takes 128 to 176
    // from the bottom, so its upper edge is at 464 - 176 = 288 and 16 stay free. A smaller
    // OfferHeight uses up that gap first.
    note.GetRect().DockBottom(48.0f, {24, 128});
    ThemedButton& button = Kit::Card(card, name, {});
    button.SetStyle(ButtonStyle::Secondary);
    button.GetRect().DockBottom(Theme::Control, 24.0f);
    return {card, amount, note, button};
}

// Returns the empty price text, which UpdateEnergyPrices fills in, since the price can change
// while the panel is open.
Engine::Text& BuildCrystalPrice(ThemedButton& button) {
    button.SetIcon(Theme::Icon::Crystals).Icon().Color = Theme::Crystals;
    return button.Price().SetFontSize(40.0f);
}

// Says "Full refill" because a video then gives the maximum energy. The object is returned so that
// UpdateEnergyPrices can show it only during a promotion.
Engine::Object& BuildPromotionBadge(RectTransform& card) {
    Engine::Shape& badge = Kit::Fill(card, "Promotion", Theme::Energy);
    badge.Corners = Kit::CutCorners(10.0f);
    badge.GetRect().Place(Anchor::Top, {0, 20}, {304, 40});
    Engine::Text& label = Kit::Label(badge, "Full refill", TextKind::Tag).SetAlignment(Anchor::Center);
    label.Color = Theme::Ink;
    label.GetRect().Stretch({12, 0});
    return badge.GetObject();
}

} // namespace

EnergyBuyPanel& EnergyBuyPanel::Build(Engine::Object& canvas) {
    const Engine::BuildScope scope;
    const Kit::Dialog dialog = Kit::Modal(canvas, "EnergyBuyPanel", "Out of energy", {1040, 0});
    auto& panel = dialog.Root.Add<EnergyBuyPanel>();
    dialog.Close.OnClick.Add(&panel, &EnergyBuyPanel::Button_Close);
    Kit::Label(dialog.Body, "Energy comes back by itself. To fight on now, top it up.", TextKind::Dim)
        .SetAlignment(Anchor::Center);
    // Three offers are built into the row, but Open leaves two visible: the refill, and either the
    // battle or the video.
    RectTransform& offers = Kit::EqualRow(Kit::Column(dialog.Body, "Room", 0.0f, {0, 16, 0, 0}), "Offers", 24.0f);

    const Offer refill = BuildOffer(offers, "RefillEnergy", "Refill now", 176.0f);
    Kit::SetKey(refill.Note, "Fills your energy to the top");
    panel._FullEnergyCount = refill.Amount;
    panel._FullEnergyCrystalPrice = BuildCrystalPrice(refill.Button);
    refill.Button.OnClick.Add(&panel, &EnergyBuyPanel::Button_RefillEnergy);

    const Offer battle = BuildOffer(offers, "BuyOneBattle", "One battle", 128.0f);
    Kit::SetKey(battle.Note, "Enough for one more attack");
    // The whole card is kept, so that switching it off takes its title, amount and button along.
    panel._BuyOneEnergyObj = battle.Card.GetObject();
    panel._OneBattleEnergyCount = battle.Amount;
    panel._OneBattleEnergyCrystalPrice = BuildCrystalPrice(battle.Button);
    battle.Button.OnClick.Add(&panel, &EnergyBuyPanel::Button_BuyOneBattleEnergy);

    const Offer video = BuildOffer(offers, "WatchEnergyVideo", "Free energy", 152.0f);
    panel._WatchAdOneEnergyObj = video.Card.GetObject();
    panel._OneBattleEnergyRewardedAdCount = video.Amount;
    // This note gets no fixed text, unlike the other two, because UpdateEnergyPrices writes the
    // number of videos left today into it.
    panel._RewardedVideoRemainingEnergy = video.Note;
    panel._VideoRewardPromo = BuildPromotionBadge(video.Card);
    // Replaces the secondary style from BuildOffer, so the free offer stands out. It has a caption
    // where the others have a price.
    video.Button.SetIcon(Theme::Icon::Video).SetCaption("Watch Video").SetStyle(ButtonStyle::Primary);
    video.Button.OnClick.Add(&panel, &EnergyBuyPanel::Button_WatchAdEnergy);
    return panel;
}

EnergyRewardTutorial& EnergyRewardTutorial::Build(Engine::Object& canvas) {
    const Engine::BuildScope scope;
    const Kit::Dialog dialog = Kit::Modal(canvas, "EnergyGift", "A gift for you", {760, 0});
    auto& gift = dialog.Root.Add<EnergyRewardTutorial>();
    // The dialog's close button only closes the gift, while Collect below goes through
    // CloseWithEffect.
    dialog.Close.OnClick.Add(&gift, &EnergyRewardTutorial::Close);
    // Uses the same bolt and figure as the store's offers, only larger. The amount is left without
    // text here.
    gift.EnergyRewardText = BuildEnergyAmount(Kit::Row(dialog.Body, "Energy", 0.0f, {0, 16}, Anchor::Center), 192.0f);
    gift.Description = Kit::Label(dialog.Body, "Every battle costs energy. Here is a full charge to keep you going!")
                           .SetAlignment(Anchor::Center);
    Kit::Button(dialog.Body, "CollectEnergyGift", "Collect", ButtonStyle::Primary)
        .OnClick.Add(&gift, &EnergyRewardTutorial::CloseWithEffect);
    return gift;
}

} // namespace Quorvex
