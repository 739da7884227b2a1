// The two ship shops and their card.

#include "building/fleet/preview/ShipInfoUI.h"
#include "building/fleet/shop/ShipShopCameraManager.h"
#include "building/fleet/shop/ShipShopCard.h"
#include "building/fleet/shop/ShipShopManager_Challenge.h"
#include "building/ship/DockFloor.h"
#include "building/ship/UIShip.h"
#include "core/loading/SceneLoader.h"
#include "core/ui/Kit.h"
#include "data/GameDataManager.h"
#include "progression/challenge/ChallengeTopBar.h"
#include "progression/rewards/PlayerHud.h"
#include "progression/rewards/RewardPicture.h"
#include "progression/tutorial/TutorialShipShopScene.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;
using Engine::RectTransform;

constexpr float Edge = 24.0f;
// The stage is inset by the same width, which keeps the hull's view clear of the side panels.
constexpr float SideWidth = 384.0f;
constexpr float CardHeight = 120.0f;
// Both the strip of hulls and the bottom edge of the showroom use it, so the two meet without
// overlapping.
constexpr float ListHeight = 448.0f;

/// A panel as tall as what is put into it.
RectTransform& SidePanel(RectTransform& parent, std::string name, Anchor side) {
    // The height of 0 is only a start: the layout group stacks the children, and the fitter takes
    // the height from them.
    RectTransform& panel = Kit::Panel(parent, std::move(name)).GetRect().Place(side, {}, {SideWidth, 0.0f});
    panel.Add<Engine::VerticalLayoutGroup>(Theme::Gap, Edge).SetStretchAcross();
    panel.Add<Engine::ContentSizeFitter>(Engine::FitAxes::Height);
    return panel;
}

/// A coin and a figure, which it gives.
Engine::Text& BuildPrice(RectTransform& row, std::string name, float size) {
    // One size serves the coin and the figure's font, so the two stay matched.
    BuildRewardPicture(row.GetObject(), RewardType::Coin, size);
    Engine::Text& price = Kit::Value(row, std::move(name)).SetFontSize(size);
    price.Color = Theme::Coins;
    return price;
}

/// The names of the size classes, from the smallest.
std::vector<std::string> SizeNames() {
    std::vector<std::string> names;
    for (const ShipDataHolder& hull : GameDataManager::Instance->ShipTemplates) {
        // Classes count from 1, and the list only grows, so the hulls may come in any order: a
        // first hull of class 3 makes three entries and fills index 2. A class without a hull
        // keeps an empty name, which holds its place so that later classes keep their index.
        names.resize(std::max<std::size_t>(names.size(), hull.Data.SizeClass));
        names.at(hull.Data.SizeClass - 1) = hull.Data.SizeName;
    }
    return names;
}

} // namespace

void ShipShopManager::BuildScene() {
    auto& shop = Object::Create("ShipShopManager").Add<ShipShopManager>();
    // The layout comes first, as it makes the columns that take the rows below and the objects
    // that the tutorial is given.
    const Layout layout = shop.BuildLayout();
    shop._MassStat = Kit::StatRow(layout.LeftFigures, "Mass", "weight", Theme::Cyan);
    shop._GridSizeStat = Kit::StatRow(layout.LeftFigures, "Grid size", "view-grid", Theme::Text);
    shop._LevelStat = Kit::StatRow(layout.LeftFigures, "Player level", Theme::Icon::Experience, Theme::Experience);
    // This shop has no figures for the right column, so the whole column is switched off.
    layout.RightFigures.GetObject().SetActive(false);

    PlayerHud::BuildWithBack("Ship Shop").Back->OnClick.Add(shop, [] {
        SceneLoader::LoadScene(SceneNames::FleetEdit);
    });
    Object::Create("Tutorial").Add<TutorialShipShopScene>(layout.BuyButton, layout.Price);
}

void ShipShopManager_Challenge::BuildScene() {
    auto& shop = Object::Create("ShipShopManager").Add<ShipShopManager_Challenge>();
    const Layout layout = shop.BuildLayout();
    // The rows land under Health, which BuildLayout has already put into the left column.
    shop._ArmorStat = Kit::StatRow(layout.LeftFigures, "Armor", "hexagon", Theme::Armor);
    shop._ShieldsStat = Kit::StatRow(layout.LeftFigures, "Shields", "shield", Theme::Shields);
    shop._AntiMissileStat = Kit::StatRow(layout.LeftFigures, "Point defence", "radar", Theme::Violet);
    shop._EvasionStat = Kit::StatRow(layout.LeftFigures, "Evasion", "run", Theme::Text);

    // Heads the right column, which stays visible in this shop, unlike in the other.
    Kit::Label(layout.RightFigures, "Damage per second", TextKind::Tag);
    shop._BallisticStat = Kit::StatRow(layout.RightFigures, "Ballistic", "crosshairs", Theme::Amber);
    shop._EnergyStat = Kit::StatRow(layout.RightFigures, "Energy", "white-balance-sunny", Theme::Cyan);
    shop._MissileStat = Kit::StatRow(layout.RightFigures, "Missile", "rocket", Theme::Violet);

    ChallengeTopBar::Build("Ship Shop").Back.OnClick.Add(&shop, &ShipShopManager_Challenge::Button_Back);
}

ShipShopManager::Layout ShipShopManager::BuildLayout() {
    // Needed before any hulls are listed, as ListHulls makes its cards from it.
    _ShipShopCardPrefab = {"HullCard", ShipShopCard::Build};
    BuildDockFloor();
    // The overlays are built for the camera's yaw, so both use the one constant. With the
    // raycaster off, the slots on show take no clicks.
    UIShip::BuildOverlayCanvas(ShipShopCameraManager::Yaw).RaycasterEnabled = false;

    RectTransform& screen = Kit::Screen("ShipShop");
    RectTransform& showroom = Kit::Box(screen, "Showroom").Stretch({Edge, Theme::TopBarHeight, Edge, ListHeight});
    // The camera manager has to exist before a hull is shown, since ShowHull calls it through its
    // Instance.
    ShipShopCameraManager::Build(Kit::Box(showroom, "Stage").Stretch({SideWidth, 0.0f}));
    BuildHullList(screen);

    RectTransform& hull = SidePanel(showroom, "HullPanel", Anchor::Left);
    // The panel's layout stretches the label across, so its width can be 0. The height of 96 is
    // above the label's minimum of 72.
    _InfoUI = ShipInfoUI::Build(hull.GetObject(), "HullName", {0.0f, 96.0f});
    Kit::Divider(hull);
    RectTransform& leftFigures = Kit::Column(hull, "Figures", 0.0f);
    _HealthStat = Kit::StatRow(leftFigures, "Health", "heart", Theme::Health);

    RectTransform& offer = SidePanel(showroom, "OfferPanel", Anchor::Right);
    RectTransform& rightFigures = Kit::Column(offer, "Figures", 0.0f);
    RectTransform& price = Kit::Row(offer, "Price", 12.0f, {}, Anchor::Center).SetHeight(Theme::SmallControl);
    _PriceText = BuildPrice(price, "HullPrice", 52.0f);
    ThemedButton& buy = Kit::Button(offer, "Buy", "Buy", ButtonStyle::Primary);
    buy.GetRect().SetWidth(0.0f);
    // The call through the member pointer is virtual, so a derived shop's own Button_Buy runs
    // where there is one.
    buy.OnClick.Add(this, &ShipShopManager::Button_Buy);
    return {leftFigures, rightFigures, price.GetObject(), buy.GetObject()};
}

void ShipShopManager::BuildHullList(RectTransform& screen) {
    constexpr float HeadHeight = 56.0f;
    RectTransform& strip = Kit::Box(screen, "Hulls").DockBottom(ListHeight);
    strip.Add<Engine::Shape>(Theme::Ground.WithAlpha(0.92f));
    Kit::Divider(strip).GetRect().DockTop(Theme::LineWidth);

    const std::vector<std::string> names = SizeNames();
    // Each column gets an equal fraction of the strip: with four names the share is 0.25, and the
    // second column spans 0.25 to 0.5. Fractions let the columns follow the width of the screen.
    const float share = 1.0f / static_cast<float>(names.size());
    RectTransform& columns = Kit::Box(strip, "Columns").Stretch({Edge, 0.0f, Edge - 12.0f, 0.0f});
    for (float left = 0.0f; const std::string& name : names) {
        RectTransform& column = Kit::Box(columns, "SizeClass").Stretch({left, 0.0f}, {left + share, 1.0f});
        Kit::Label(column, name, TextKind::Tag).GetRect().DockTop(HeadHeight, {8.0f, 0.0f});
        const Kit::List list = Kit::ScrollList(column, "List", Engine::ScrollAxes::Vertical, 8.0f);
        // Starts where the heading ends, so that the cards scroll beneath it and not behind it.
        list.GetRect().Stretch({0.0f, HeadHeight, 0.0f, 0.0f});
        // Added in the order of the names, so the index is the size class less 1, as ListHulls
        // expects.
        _ShipsContent.emplace_back(list.Content.GetObject());
        left += share;
    }
}

// Makes a card in its unlocked, unchosen state, with its texts still to be filled by SetData. The
// lock is made last, since it has to lie over the lines.
ShipShopCard& ShipShopCard::Build(Object& object) {
    constexpr float PictureWidth = 152.0f;
    constexpr float LockHeight = 32.0f;
    auto& card = object.Add<ShipShopCard>();
    card._SelectedColor = Theme::Cyan;
    card._DeselectedColor = Theme::Line.Scaled(1.5f);
    card._LockedColor = Theme::Ground;

    Engine::RectOf(object).SetSize({0.0f, CardHeight});
    card._Frame = ThemedButton::AddTo(object, ButtonStyle::Card);
    card._ShipBackground = Kit::Fill(object, "Background", card._DeselectedColor);
    // Paint gives the background and the bar the same Color. This separate alpha keeps the
    // background a faint wash beside the strong bar, and repainting leaves it alone.
    card._ShipBackground->Tint = Engine::Color().WithAlpha(0.1f);
    // Takes the frame's corners, so that the fill does not stick out of a rounded card.
    card._ShipBackground->Corners = card._Frame->Frame().Corners;
    card._ShipForeground = Kit::Fill(object, "Foreground", card._DeselectedColor);
    card._ShipForeground->GetRect().DockLeft(6.0f, {Theme::LineWidth, Theme::Gap, 0.0f, Theme::LineWidth});
    card._Icon = Kit::Picture(object, "Hull");
    card._Icon->GetRect().DockLeft(PictureWidth - Theme::Gap, {12.0f, 4.0f});

    RectTransform& lines = Kit::Column(object, "Lines", 2.0f, {}, Anchor::Left);
    // The lines begin at PictureWidth, which leaves the space to the left for the hull's picture.
    lines.Stretch({PictureWidth, 0.0f, 8.0f, 0.0f});
    card._NameObj = Kit::Value(lines, "Name", TextKind::Heading).SetFontSize(28.0f);
    card._PriceText = BuildPrice(Kit::Row(lines, "Price", 8.0f), "CardPrice", 26.0f);
    // Kept to one line, because the card's height is fixed and the lock is sized to cover just
    // this line.
    card._CPText = Kit::Value(lines, "Cost", TextKind::Small).SetWrap(false);

    // It covers the last line.
    Engine::Shape& lock = Kit::Fill(object, "Lock", Theme::Ground);
    lock.Corners.BottomRight = 15.0f;
    // This makes the lock 40 high, a third of the card's 120.
    lock.GetRect().DockBottom(LockHeight + 8.0f, Theme::LineWidth);
    RectTransform& lockRow = Kit::Row(lock, "Row", 8.0f, {8.0f, 0.0f}, Anchor::Center).Stretch();
    Kit::Icon(lockRow, Theme::Icon::Lock, 24.0f, Theme::DimText);
    card._LockText = Kit::Value(lockRow, "LockText", TextKind::Small).SetFontSize(24.0f).SetWrap(false);
    card._LockObject = lock.GetObject();
    // Hidden until SetData finds that the player's level is too low.
    card._LockObject->SetActive(false);
    return card;
}

} // namespace Quorvex
