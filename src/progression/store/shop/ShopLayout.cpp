// The look of the shop's scene and of the invitation to it.

#include "core/ui/Kit.h"
#include "engine/assets/Assets.h"
#include "progression/rewards/PlayerHud.h"
#include "progression/rewards/daily/DailyBonusButton.h"
#include "progression/store/adverts/RewardedVideoButton.h"
#include "progression/store/shop/MaxEnergyBoost.h"
#include "progression/store/shop/NewYearPromotionPopup.h"
#include "progression/store/shop/ProgressBoost.h"
#include "progression/store/shop/ShopItemCoin.h"
#include "progression/store/shop/ShopItemCrystals.h"
#include "progression/store/shop/ShopSceneManager.h"
#include "progression/store/shop/SkipAdShopButton.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;
using Engine::RectTransform;

constexpr int SkySeed = 5;
constexpr float PageWidth = 1856.0f;

// What BuildScene needs of a finished section: the heading, to append to, and the row that
// receives tiles. It only refers to scene objects and owns neither.
struct Section {
    RectTransform& Heading;
    Object& Tiles;
};

// Each section brings the spacer below it, and BuildScene adds one above the first. Three sections
// thus give four spacers: above, below and in the two gaps.
Section BuildSection(RectTransform& page, std::string_view key, std::string_view icon, Engine::Color color) {
    RectTransform& section = Kit::Column(page, "Section", 4.0f);
    RectTransform& heading = Kit::Row(section, "Heading", 12.0f).SetHeight(36.0f);
    Kit::Icon(heading, icon, 32.0f, color);
    Kit::Label(heading, key, TextKind::Heading).SetFontSize(28.0f).SetCapitals(true);
    Object& tiles = Kit::EqualRow(section, "Tiles").GetObject();
    Kit::Spacer(page);
    return {heading, tiles};
}

} // namespace

// Builds the scene and fills the manager's references by hand. OnStart uses the containers, the
// templates and the note without testing them, so all have to be set here. The tiles made from
// records come later, in OnStart.
void ShopSceneManager::BuildScene() {
    Kit::Backdrop(SkySeed);
    RectTransform& canvas = Kit::Screen("Shop");
    Kit::Fill(canvas, "Shade", Theme::Ground.WithAlpha(0.35f));
    RectTransform& screen =
        Kit::Box(canvas, "BetweenBars").Stretch({0.0f, Theme::TopBarHeight, 0.0f, Theme::NavigationBarHeight});
    RectTransform& page = Kit::Column(screen, "Page", 0.0f, {0, 0, 0, 8}, Anchor::Center);
    // Both horizontal anchors sit at the middle, so the inset of -928 pushes each side outwards:
    // the page is 1856 wide on any screen, while its height follows the space between the bars.
    page.Stretch({0.5f, 0.0f}, {0.5f, 1.0f}, {-PageWidth / 2.0f, 0.0f});
    // A taller screen spreads the sections.
    Kit::Spacer(page);
    PlayerHud::Build();
    BuildMainNavigation();

    auto& shop = Object::Create("ShopSceneManager").Add<ShopSceneManager>();
    shop._MainCanvas = canvas.GetObject();

    const Section offers = BuildSection(page, "Offers and gifts", "gift", Theme::Cyan);
    shop._SpecialOffersContainer = offers.Tiles;
    // A template pairs a name with a Build function. CreateTiles instantiates it once for each
    // record and then renames the tile to the record's StoreID.
    shop.MaxEnergyBoostPrefab = {"MaxEnergyBoost", MaxEnergyBoost::Build};
    shop.ProgressBoostPrefab = {"ProgressBoost", ProgressBoost::Build};
    shop._SkipAdsItemPrefab = {"SkipAds", SkipAdShopButton::Build};
    shop._DailyButton = DailyBonusButton::BuildTile(offers.Tiles).GetObject();
    shop._RewardedVideoButton = RewardedVideoButton::Build(offers.Tiles).GetObject();
    // These two are built once and come from no table, so CreateSpecialOffers must spare them when
    // it empties the row.
    shop._SpecialOfferDontDestroy = {shop._DailyButton, shop._RewardedVideoButton};

    const Section crystals = BuildSection(page, "Crystals", Theme::Icon::Crystals, Theme::Crystals);
    shop._CrystalsContainer = crystals.Tiles;
    shop._CrystalsItemPrefab = {"Crystals", ShopItemCrystals::Build};
    // The spacer pushes the note to the far end of the heading. OnStart decides whether the note
    // shows.
    Kit::Spacer(crystals.Heading);
    Engine::Text& note = Kit::Label(crystals.Heading, "The store is not available right now.", TextKind::Small);
    note.SetWrap(false).Color = Theme::Amber;
    shop._noStoreNote = note.GetObject();

    // Coins are priced from their record and sold by the backend, so this section carries no note
    // about the store.
    shop._CoinsContainer = BuildSection(page, "Coins", Theme::Icon::Coins, Theme::Coins).Tiles;
    shop._CoinsItemPrefab = {"Coins", ShopItemCoin::Build};
}

// The component sits on the dialog's root, so Open and Close switch the dialog as a whole.
NewYearPromotionPopup& NewYearPromotionPopup::Build(Object& canvas) {
    const Engine::BuildScope scope;
    const Kit::Dialog dialog = Kit::Modal(canvas, "NewYearPromotion", "Happy New Year!", {760, 0});
    auto& popup = dialog.Root.Add<NewYearPromotionPopup>();
    dialog.Close.OnClick.Add(&popup, &NewYearPromotionPopup::Button_Close);
    Kit::Icon(Kit::Row(dialog.Body, "Picture", 0.0f, {}, Anchor::Center), {}, 256.0f, Engine::Color::White())
        .SetSprite(Engine::Assets::Get().LoadNow<const Engine::Sprite>("Rewards/Crystals6"));
    Kit::Label(dialog.Body, "Special offers are waiting in the shop.").SetAlignment(Anchor::Center);
    Kit::Button(dialog.Body, "OpenShop", "Shop", ButtonStyle::Primary, "cart")
        .OnClick.Add(&popup, &NewYearPromotionPopup::Button_OpenShop);
    return popup;
}

} // namespace Quorvex
