// The look of the screen that presents an opponent.

#include "battle/presentation/OpponentFleetSceneManager.h"

#include "battle/modes/BattleChallengeSceneManager.h"
#include "battle/results/EnemyAvatarUI.h"
#include "battle/space/RandomWorldCreator.h"
#include "building/fleet/preview/FleetPickUI.h"
#include "building/fleet/preview/StatsUI.h"
#include "core/display/WideView.h"
#include "core/ui/Kit.h"
#include "data/PersistentData.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "online/social/AvatarUI.h"
#include "progression/rewards/PlayerHud.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;
using Engine::RectTransform;

constexpr float CameraPitch = 40.0f;
constexpr float CameraDistance = 30.0f;
constexpr float FieldOfView = 36.0f;
// Shared by the card and the statistics panel, so their edges line up: centred 584 from the
// middle, both run from 232 to 936.
constexpr float SideWidth = 704.0f;
/// From the middle of the screen to the middle of a fleet, and from there to a corner of its grid.
constexpr Vector2 FleetPlace{456.0f, 56.0f};
constexpr Vector2 GridReach{440.0f, 176.0f};
/// Perspective puts the far marker further out than the near one, which would push both fleets to the left.
constexpr float PerspectiveShift = 56.0f;

// `dynamic_cast` gives null both for no game mode and for one of another type, so either counts as
// no replay.
bool IsReplay() {
    const auto* mode = dynamic_cast<BattleChallengeSceneManager*>(PersistentData::Instance->GameModeObject.Get());
    return mode != nullptr && mode->BattleReplayState == BattleReplayState::Replay;
}

/// It looks along -x, so +z runs to the right.
void BuildSpace() {
    auto& camera = Object::Create("Camera").Add<Engine::Camera>();
    Engine::Transform& eye = camera.GetTransform();
    eye.SetEulerAngles({CameraPitch, -90.0f, 0.0f});
    // Backing away along the view direction keeps the world's origin in the middle of the view,
    // about 23 units off along x and 19 in height. The rotation has to be set first, since
    // `Forward` depends on it.
    eye.SetPosition(-eye.Forward() * CameraDistance);
    KeepWideView(camera, FieldOfView);
    camera.FarPlane = RandomWorldCreator::FarPlane;
    RandomWorldCreator::Build().FirstView = eye.Rotation();

    Object& plane = Object::Create("Plane");
    plane.SetLayer(OpponentFleetSceneManager::WaterLayer);
    // The box is 1 high and centred at -0.5, so its top face lies at height 0.
    plane.Add<Engine::BoxCollider>(Vector3(200.0f, 1.0f, 200.0f), Vector3(0.0f, -0.5f, 0.0f)).IsTrigger = true;
}

Engine::Image& BuildPortrait(RectTransform& card, Engine::Color color) {
    Engine::Shape& frame = Kit::Fill(card, "Portrait", Theme::Raised);
    frame.OutlineWidth = Theme::LineWidth;
    frame.OutlineColor = color;
    frame.GetRect().Place(Anchor::Left, {Theme::Gap, 0}, {104, 104});
    Engine::Image& picture = Kit::Picture(frame, "Avatar");
    // Inset by the outline's width, so the picture does not cover the side's colour.
    picture.GetRect().Stretch(Theme::LineWidth);
    return picture;
}

} // namespace

void OpponentFleetSceneManager::BuildScene() {
    BuildSpace();
    RectTransform& screen = Kit::Box(Kit::Screen("Presentation"), "UnderBar").Stretch({0, Theme::TopBarHeight, 0, 0});
    const PlayerHud hud = PlayerHud::BuildWithBack("Your opponent");

    // The manager has to exist before the sides and buttons, because it keeps their handles and
    // its methods are bound to the clicks.
    auto& manager = Object::Create("OpponentFleetSceneManager").Add<OpponentFleetSceneManager>();
    hud.Back->OnClick.Add(&manager, &OpponentFleetSceneManager::Button_Back);
    manager._player = BuildSide(screen, false);
    manager._enemy = BuildSide(screen, true);
    manager.BuildButtons(screen);

    Engine::Shape& versus = Kit::Fill(screen, "Versus", Theme::Ground.WithAlpha(0.8f), Engine::ShapeForm::Diamond);
    versus.OutlineWidth = Theme::LineWidth;
    versus.OutlineColor = Theme::Amber.WithAlpha(0.7f);
    // As high as the cards and at the same offset from the top; its half-width of 68 stays clear
    // of their inner edges at 232.
    versus.GetRect().Place(Anchor::Top, {0, -24}, {136, 136});
    Kit::Value(versus, "Caption", TextKind::Title).SetText("VS").SetAlignment(Anchor::Center);
}

// Builds the card, statistics and fleet of one side from the same measures, mirrored by `sign`,
// and returns handles to the parts whose content is not set here.
OpponentFleetSceneManager::Side OpponentFleetSceneManager::BuildSide(RectTransform& screen, bool enemy) {
    const Engine::Color color = enemy ? Theme::EnemySide : Theme::OwnSide;
    const float sign = enemy ? 1.0f : -1.0f;
    RectTransform& root = Kit::Box(screen, enemy ? "Enemy" : "Player");
    Side side;

    side.FleetPickUI = FleetPickUI::Build(Object::Create(enemy ? "EnemyFleet" : "PlayerFleet"), color);
    // `sign` mirrors the place but not the shift, so the middles lie at 512 for the enemy and -400
    // for the player.
    const Vector2 middle(sign * FleetPlace.x + PerspectiveShift, FleetPlace.y);
    const Vector2 diagonal(GridReach.x, -GridReach.y);
    // The markers have no size and serve as points. As y grows upwards, `UpperRight` lies to the
    // right of the middle and below it on the screen: for the enemy at (952, -120), with
    // `LowerLeft` at (72, 232).
    side.UpperRight = Kit::Box(root, "UpperRight").Place(Anchor::Center, middle + diagonal, {});
    side.LowerLeft = Kit::Box(root, "LowerLeft").Place(Anchor::Center, middle - diagonal, {});

    Engine::Shape& frame = Kit::Panel(root, "Card");
    frame.OutlineColor = color.WithAlpha(0.6f);
    RectTransform& card = frame.GetRect().Place(Anchor::Top, {sign * 584.0f, -24}, {SideWidth, 136});
    Engine::Image& avatar = BuildPortrait(card, color);
    if (enemy) {
        avatar.GetObject().Add<EnemyAvatarUI>(avatar);
    } else {
        avatar.GetObject().Add<AvatarUI>(avatar);
    }
    side.FlagImage = Kit::Picture(card, "Flag");
    side.FlagImage->GetRect().Place(Anchor::TopLeft, {144, -26}, {48, 36});
    side.Name = Kit::Value(card, "Name", TextKind::Heading);
    side.Name->GetRect().Place(Anchor::TopLeft, {208, -20}, {328, 48});
    side.Lvl = Kit::Value(card, "Level").SetFontSize(28.0f);
    side.Lvl->Color = color;
    side.Lvl->GetRect().Place(Anchor::BottomLeft, {144, 20}, {104, 40});
    // Its box ends 536 from the card's left edge, as the name's box above does. Without wrapping,
    // a long fleet name stays on one line.
    side.ShipName = Kit::Value(card, "FleetName", TextKind::Small).SetWrap(false);
    side.ShipName->GetRect().Place(Anchor::BottomLeft, {256, 20}, {280, 40});

    // The label's 40 and the position's 64 fill the badge's height of 104 exactly.
    RectTransform& badge = Kit::Box(card, "RankBadge").Place(Anchor::Right, {-Theme::Gap, 0}, {128, 104});
    Kit::Label(badge, "Rank", TextKind::Tag).SetAlignment(Anchor::Center).GetRect().DockTop(40.0f);
    side.LeaderboardRank = Kit::Value(badge, "Position", TextKind::Title).SetAlignment(Anchor::Center);
    side.LeaderboardRank->Color = Theme::Amber;
    side.LeaderboardRank->GetRect().DockBottom(64.0f);
    // Holds the whole badge, so the handle covers the label and the number alike.
    side.RankBadge = badge.GetObject();

    Engine::Shape& panel = Kit::Panel(root, "Statistics");
    panel.OutlineColor = color.WithAlpha(0.6f);
    panel.GetRect().Place(Anchor::Bottom, {sign * 584.0f, Theme::Margin}, {SideWidth, 224});
    side.Stats = StatsUI::BuildTable(panel.GetObject(), "Stats");
    side.Stats->GetRect().Stretch({16.0f, Theme::Gap});
    return side;
}

void OpponentFleetSceneManager::BuildButtons(RectTransform& screen) {
    // `IsReplay` is read while the scene is built, so the game mode must be set before that.
    ThemedButton& attack =
        Kit::Button(screen, "AttackButton", IsReplay() ? "Watch battle" : "Attack", ButtonStyle::Primary);
    attack.GetRect().Place(Anchor::Bottom, {0, Theme::Margin}, {416, 120});
    attack.Frame().Corners = Kit::CutCorners(24.0f);
    // The replay caption is longer and takes a smaller size within the same width of 416.
    attack.Caption().SetFontSize(IsReplay() ? 36.0f : 48.0f);
    attack.SetIcon(Theme::Icon::Energy);
    _EnergyCostObj = attack.Icon().GetObject();
    _EnergyValue = attack.Price();
    attack.OnClick.Add(this, &OpponentFleetSceneManager::Button_Attack);

    ThemedButton& skip = Kit::Button(screen, "SkipButton", "Skip");
    // 136 is the 120 of the attack button below plus a gap of 16.
    skip.GetRect().Place(Anchor::Bottom, {0, Theme::Margin + 136}, {416, Theme::Control});
    skip.SetIcon(Theme::Icon::Crystals).Icon().Color = Theme::Crystals;
    _SkipPrice = skip.Price();
    _SkipButton = skip.GetObject();
    skip.OnClick.Add(this, &OpponentFleetSceneManager::Button_Skip);
}

} // namespace Quorvex
