// The look of the shop's tiles. Their rows set their widths.

#include "core/ui/Kit.h"
#include "engine/assets/Assets.h"
#include "progression/store/shop/MaxEnergyBoost.h"
#include "progression/store/shop/ProgressBoost.h"
#include "progression/store/shop/ShopItemCoin.h"
#include "progression/store/shop/ShopItemCrystals.h"
#include "progression/store/shop/SkipAdShopButton.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;
using Engine::RectTransform;

// The skip-ticket, energy and boost cards stand in one row and share this height.
constexpr float OfferHeight = 232.0f;
constexpr float CrystalsHeight = 256.0f;
constexpr float CoinsHeight = 208.0f;
// Kept free above the body of each card for its title; the crystal tile's ribbon has the same
// height.
constexpr float BannerHeight = 32.0f;
constexpr float NoteHeight = 40.0f;
// The price bar sits one Inset above the card's lower edge, so whatever stands on top of it starts
// at 48 + 8 = 56.
constexpr float PriceHeight = 48.0f;
constexpr float Inset = 8.0f;
/// Of the reward pictures.
constexpr float NativePictureSize = 256.0f;

// Fills the strip apart from an inset at both sides. A caller may stretch it again, as BuildCard
// does for the title.
Engine::Text& BuildCaption(Kit::Parent strip, Engine::Color color) {
    Engine::Text& caption = Kit::Value(strip, "Caption", TextKind::Tag).SetAlignment(Anchor::Center);
    caption.Color = color;
    caption.GetRect().Stretch({Inset, 0.0f});
    return caption;
}

Engine::Text& BuildAmount(RectTransform& amounts, float size = 44.0f) {
    return Kit::Value(amounts, "Amount", TextKind::Title).SetFontSize(size).SetAlignment(Anchor::Center);
}

// The stroke is a child of the text, so it follows the amount's width and disappears with it when
// ShowAmounts switches the text's object off.
Engine::Text& BuildStruckOutAmount(RectTransform& amounts) {
    Engine::Text& text = Kit::Value(Kit::Row(amounts, "Was", 0.0f, {}, Anchor::Center), "Worse", TextKind::Tag);
    text.SetFontSize(30.0f);
    Kit::Fill(text, "Stroke", Theme::Danger.WithAlpha(0.8f))
        .GetRect()
        .Stretch({0.0f, 0.5f}, {1.0f, 0.5f}, {-4.0f, -1.0f});
    return text;
}

// The note is placed on the card and not in its body. Its height has to match the FooterHeight
// given to BuildCard, or the picture and amounts would run into it.
Engine::Text& BuildNote(Object& card, float height = NoteHeight) {
    Engine::Text& note = Kit::Value(card, "Note", TextKind::Small).SetAlignment(Anchor::Center);
    Engine::TextStyle style = note.Style();
    style.LineHeight = 1.0f;
    note.SetStyle(style).GetRect().DockBottom(height, {Inset, PriceHeight + Inset});
    return note;
}

} // namespace

// Turns the tile's own object into the button, whose click reaches the derived tile through the
// virtual OnPointerClick. The picture, banner and outline are kept in members for the Show
// methods, while the two returned containers are for the tile's Build to fill.
ShopTile::Parts ShopTile::BuildCard(const Look& look) {
    Engine::RectOf(GetObject()).Place(Anchor::Center, {}, {0.0f, look.Height});
    ThemedButton& card = ThemedButton::AddTo(GetObject(), ButtonStyle::Card);
    card.OnClick.Add(this, &ShopTile::OnPointerClick);
    const Engine::CornerSizes corners = card.Frame().Corners;

    Engine::Shape& wash = Kit::Fill(card, "Wash", look.Color.WithAlpha(0.16f));
    wash.BottomColor = look.Color.WithAlpha(0.0f);
    wash.Corners = corners;
    // Inset by the line width, so the wash does not cover the card's frame line.
    wash.GetRect().Stretch(Theme::LineWidth);

    // The crystal card is 256 high: 32 for the banner and 48 + 8 + 32 for the price and footer
    // leave 136, just enough for its picture of 132. Changing one of these heights means checking
    // the others.
    RectTransform& body =
        Kit::Box(card, "Body").Stretch({Inset, BannerHeight, Inset, PriceHeight + Inset + look.FooterHeight});
    // Tier pictures come at their own size, so their holder does the scaling.
    RectTransform& holder = Kit::Box(body, "PictureHolder").Place(Anchor::Center, {}, Vector2(NativePictureSize));
    // Centres the picture in its share of the width. With a share of 0.5 the holder sits at 0.25,
    // the amounts take the half from 0.5 to 1, and a picture size of 132 gives a scale of 132 /
    // 256, about 0.52.
    holder.SetAnchors({look.PictureShare / 2.0f, 0.5f})
        .GetTransform()
        .SetLocalScale(look.PictureSize / NativePictureSize);
    _TierImage = Kit::Icon(holder, {}, NativePictureSize, Engine::Color::White())
                     .SetSprite(Engine::Assets::Get().LoadNow<const Engine::Sprite>(look.Picture));
    RectTransform& amounts = Kit::Column(body, "Amounts", 0.0f, {}, Anchor::Center);
    amounts.Stretch({look.PictureShare, 0.0f}, {1.0f, 1.0f});

    Engine::Shape& priceBar = Kit::Fill(card, "PriceBar", Theme::Raised.Scaled(1.3f));
    priceBar.Corners = Kit::CutCorners(10.0f);
    priceBar.GetRect().DockBottom(PriceHeight, Inset);

    _OutlineImage = Kit::Fill(card, "Outline", look.Color);
    _OutlineImage->Corners = corners;
    _OutlineImage->Thickness = 3.0f;
    // The outline and the banner appear only through ShowTitle, so a tile that does not call it,
    // such as the progress boost, never shows them.
    _OutlineImage->GetObject().SetActive(false);
    _TitleImage = Kit::Fill(card, "Title", look.Color);
    _TitleImage->Corners = {.TopLeft = corners.TopLeft};
    _TitleImage->GetRect().DockTop(BannerHeight);
    _TitleText = BuildCaption(*_TitleImage, Theme::Ink);
    _TitleText->GetRect().Stretch({Theme::Gap, 0.0f});
    _TitleImage->GetObject().SetActive(false);

    return {amounts, Kit::Row(priceBar, "PriceRow", Inset, {Inset, 0.0f}, Anchor::Center).Stretch()};
}

// Uses a text of its own, because `_TitleText` lies in the banner that stays hidden without
// ShowTitle. It docks in the band that BuildCard keeps free above the body.
void ShopTile::BuildFixedTitle(std::string_view key) {
    Engine::Text& title = Kit::Label(*this, key, TextKind::Tag).SetAlignment(Anchor::Center);
    title.GetRect().DockTop(BannerHeight, {Theme::Gap, Inset});
}

// Has to run in Build for any tile that calls ShowSpecialOffer. Neither part is hidden here;
// ShowSpecialOffer settles that when the tile gets its record.
void ShopTile::BuildRibbon() {
    Engine::Shape& ribbon = Kit::Fill(*this, "SpecialOffer", Theme::Gain.WithAlpha(0.16f));
    _SpecialOffer = ribbon.GetObject();
    _SpecialOfferText = BuildCaption(ribbon, Theme::Gain);

    Engine::Shape& badge = Kit::Fill(*this, "Multiplier", Theme::Gain, Engine::ShapeForm::Circle);
    badge.OutlineWidth = 3.0f;
    badge.OutlineColor = Theme::Ground;
    badge.GetRect().Place(Anchor::TopRight, {Inset, Inset}, {48, 48});
    _SpecialOfferMultiplyerCircle = badge.GetObject();
    // Without capitals a multiplier such as "x2" keeps its small letter.
    _SpecialOfferMultiplyerText = BuildCaption(badge, Theme::Ink).SetCapitals(false);
}

ShopItemCrystals& ShopItemCrystals::Build(Object& object) {
    auto& tile = object.Add<ShopItemCrystals>();
    // The last value reserves a footer as high as the ribbon, which is docked into it below.
    const Parts parts =
        tile.BuildCard({CrystalsHeight, Theme::Crystals, "Rewards/Crystal", 132.0f, 0.5f, BannerHeight});
    tile._CrystalValue = BuildAmount(parts.Amounts, 42.0f);
    tile._WorseCrysatlValue = BuildStruckOutAmount(parts.Amounts);
    tile._MoneyPrice = Kit::Value(parts.Price, "Price");
    tile.BuildRibbon();
    Engine::RectOf(*tile._SpecialOffer).DockBottom(BannerHeight, {Inset, PriceHeight + Inset});
    return tile;
}

ShopItemCoin& ShopItemCoin::Build(Object& object) {
    auto& tile = object.Add<ShopItemCoin>();
    const Parts parts = tile.BuildCard({CoinsHeight, Theme::Coins, "Rewards/Coin", 116.0f, 0.42f});
    tile._CoinValue = BuildAmount(parts.Amounts, 48.0f);
    tile._WorseCoinValue = BuildStruckOutAmount(parts.Amounts);
    // The price is a bare number, so the icon tells that it is in crystals.
    Kit::Icon(parts.Price, Theme::Icon::Crystals, 36.0f, Theme::Crystals);
    tile._Price = Kit::Value(parts.Price, "Price");
    tile.BuildRibbon();
    // The card has no footer, so the ribbon lies over the left end of the price bar, with the same
    // height and inset.
    Engine::RectOf(*tile._SpecialOffer).Place(Anchor::BottomLeft, {Inset, Inset}, {112.0f, PriceHeight});
    return tile;
}

// No ribbon is built, so ShowSpecialOffer has nothing to switch on this tile.
SkipAdShopButton& SkipAdShopButton::Build(Object& object) {
    auto& tile = object.Add<SkipAdShopButton>();
    const Parts parts = tile.BuildCard({OfferHeight, Theme::Cyan, "Rewards/Ticket", 112.0f, 0.56f});
    tile.BuildFixedTitle("Skip tickets");
    tile._CrystalValue = BuildAmount(parts.Amounts);
    tile._WorseCrysatlValue = BuildStruckOutAmount(parts.Amounts);
    tile._MoneyPrice = Kit::Value(parts.Price, "Price");
    return tile;
}

MaxEnergyBoost& MaxEnergyBoost::Build(Object& object) {
    auto& tile = object.Add<MaxEnergyBoost>();
    const Parts parts = tile.BuildCard({OfferHeight, Theme::Energy, "Rewards/Energy", 96.0f, 0.48f, NoteHeight});
    // The plus sign and the amount share a row so that they are centred together; the struck-out
    // amount goes below them in the column.
    RectTransform& gain = Kit::Row(parts.Amounts, "Gain", 0.0f, {}, Anchor::Center);
    Kit::Value(gain, "Plus", TextKind::Title).SetText("+");
    tile._EnergyValue = BuildAmount(gain);
    tile._WorseEnergyValue = BuildStruckOutAmount(parts.Amounts);
    // This text does not depend on the record, so it is set once here. The progress boost's note
    // holds a percentage and is filled in SetData.
    Kit::SetKey(BuildNote(object), "max. energy, forever");
    tile._MoneyPrice = Kit::Value(parts.Price, "Price");
    return tile;
}

ProgressBoost& ProgressBoost::Build(Object& object) {
    auto& tile = object.Add<ProgressBoost>();
    // Its note may take two lines.
    constexpr float LongNoteHeight = 56.0f;
    // The same height goes to BuildCard and BuildNote. The body keeps 232 - 32 - (48 + 8 + 56) =
    // 88, which still holds the picture of 80.
    const Parts parts = tile.BuildCard({OfferHeight, Theme::Amber, "Rewards/Experience", 80.0f, 0.48f, LongNoteHeight});
    tile.BuildFixedTitle("Progress boost");
    tile._PercentageTextMain = BuildAmount(parts.Amounts);
    tile._PercentageTextSecondary = BuildNote(object, LongNoteHeight);
    tile._MoneyPrice = Kit::Value(parts.Price, "Price");
    return tile;
}

} // namespace Quorvex
