// The look of the home screen.

#include "battle/modes/BattleFleetSceneManager.h"
#include "building/fleet/home/FleetSceneCamRotator.h"
#include "building/fleet/home/FleetSceneManager.h"
#include "building/fleet/preview/FleetPickUI.h"
#include "building/fleet/preview/NameTagLayout.h"
#include "building/fleet/preview/ShipInfoUI.h"
#include "building/fleet/preview/StatsUI.h"
#include "core/display/WideView.h"
#include "core/navigation/SceneButtons.h"
#include "core/startup/TitleArt.h"
#include "core/ui/Kit.h"
#include "core/ui/Spin.h"
#include "engine/camera/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "progression/arena/ArenaRewardGrant.h"
#include "progression/quests/views/QuestPanel.h"
#include "progression/quests/views/QuestsScreen.h"
#include "progression/rewards/PlayerHud.h"
#include "progression/rewards/counters/ProgressBar.h"
#include "progression/rewards/daily/DailyBonusButton.h"
#include "progression/rewards/daily/DailyLoginRewardPanel.h"
#include "progression/store/energy/EnergyRewardTutorial.h"
#include "progression/store/review/InAppReviewPopup.h"
#include "progression/store/shop/NewYearPromotionPopup.h"
#include "progression/tutorial/Highlight.h"
#include "progression/tutorial/HighlightsManager.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;
using Engine::RectTransform;

// The fleets stand on two plates, one on each side of the origin.
constexpr float PlateRadius = 4.8f;
// With a radius of 4.8 the inner edges lie 6.3 - 4.8 = 1.5 from the origin, which leaves a gap of
// 3 between the plates.
constexpr float PlateOffset = 6.3f;
/// Degrees by which the fleets' bows turn towards the viewer.
constexpr float FleetTurn = 14.0f;
// The pitch at the start; FleetSceneCamRotator changes it from there.
constexpr float CameraPitch = 40.0f;
constexpr float CameraDistance = 28.0f;
constexpr float FieldOfView = 28.0f;

// The distance of the lower buttons from the bottom of their area, not their own height.
constexpr float ButtonsHeight = 32.0f;
constexpr float CornerWidth = 456.0f;
constexpr float CornerTop = 24.0f;
// What the panels above the fleets and the buttons below them take.
constexpr float StageTop = 176.0f;
// The attack button reaches 32 + 120 = 152 from the bottom, and the arena row 136 + 36 = 172 from
// the top. Both stage values leave 4 units beyond that, so they must grow along with those
// elements.
constexpr float StageBottom = 156.0f;

// The pitch belongs to the rig and the distance to its child, so turning the rig swings the camera
// round the origin. At 40 degrees and a distance of 28 the camera stands about 18 above the origin
// and 22 behind it.
Engine::Camera& BuildCamera() {
    Object& rig = Object::Create("CameraRig");
    rig.GetTransform().SetEulerAngles({CameraPitch, 0.0f, 0.0f});
    rig.Add<FleetSceneCamRotator>();
    auto& camera = rig.AddChild("Camera").Add<Engine::Camera>();
    camera.GetTransform().SetLocalPosition({0.0f, -0.38f, -CameraDistance});
    KeepWideView(camera, FieldOfView);
    return camera;
}

void BuildPlanet(const Engine::Transform& eye) {
    constexpr float AirScale = 1.04f;
    // Given in the eye's space, so the light on the planet comes from the upper left of the view.
    // It does not depend on the scene's own light, which BuildSpace sets up separately.
    const Vector3 toSun = eye.TransformDirection({-0.8f, 0.45f, 0.1f});
    Object& planet = Object::Create("Planet");
    // The place is worked out from the camera once, about 19 degrees to the right of its axis and
    // 6 above it. The planet is not the camera's child, so it shifts in the view when the player
    // tilts the rig.
    planet.GetTransform().SetPositionAndRotation(eye.TransformPoint({136.0f, 44.0f, 400.0f}),
                                                 eye.Rotation() * Engine::FromEuler(-12.0f, 0.0f, 16.0f));
    planet.GetTransform().SetLocalScale(120.0f);
    planet.Add<Spin>(Vector3(0.0f, 0.7f, 0.0f));
    TitleArt::AddHomePlanet(planet, toSun, 0.2f, AirScale);
}

void BuildSpace() {
    // The camera must be built first, with its pitch set, because the planet is placed relative to
    // it.
    BuildPlanet(BuildCamera().GetTransform());
    Object& sky = Object::Create("Sky");
    sky.Add<Engine::Sky>(Engine::SkyLook{.Density = 0.7f, .Scale = 3.0f, .Stars = 16'000});
    sky.Add<Engine::PostProcessVolume>();
    sky.Add<Spin>(Vector3(0.0f, 0.12f, 0.0f));
    Object& sun = Object::Create("Sun");
    sun.GetTransform().SetEulerAngles({42.0f, 50.0f, 0.0f});
    sun.Add<Engine::Light>();
}

/// `side` is -1 for the left and 1 for the right.
FleetPickUI& BuildPreview(std::string name, float side, Engine::Color color) {
    Object& stage = Object::Create(std::move(name));
    // The left stage turns by 104 degrees and the right one by -104. 90 of them make the fleets
    // face each other, and the other 14 turn them towards the viewer.
    stage.GetTransform().SetPositionAndRotation({side * PlateOffset, 0.0f, 0.0f},
                                                Engine::FromEuler(0.0f, -side * (90.0f + FleetTurn), 0.0f));
    // The ratio brings the preview's own plate radius to 4.8, so FleetPickUI can keep its own
    // units.
    stage.GetTransform().SetLocalScale(PlateRadius / FleetPickUI::PlateRadius);
    return FleetPickUI::Build(stage, color);
}

void BuildVersus(RectTransform& screen) {
    Engine::Shape& frame = Kit::Fill(screen, "Versus", Theme::Ground.WithAlpha(0.7f), Engine::ShapeForm::Diamond);
    frame.OutlineWidth = Theme::LineWidth;
    frame.OutlineColor = Theme::Line.Scaled(1.4f);
    frame.GetRect().Place(Anchor::Center, {0, -8}, {136, 136});
    Kit::Value(frame, "Caption", TextKind::Title).SetText("VS").SetAlignment(Anchor::Center);
}

ThemedButton& BuildSideButton(RectTransform& screen, std::string name, std::string_view key, std::string_view icon,
                              float side) {
    ThemedButton& button = Kit::Button(screen, std::move(name), key, ButtonStyle::Secondary, icon);
    // The inner edge lies 464 - 192 = 272 from the middle, 44 beyond the attack button's edge at
    // 228. A change to either width needs a new look at this offset.
    button.GetRect().Place(Anchor::Bottom, {side * 464.0f, ButtonsHeight + 16.0f}, {384, Theme::Control});
    return button;
}

} // namespace

// Creates the manager itself and fills in its references from outside. OnStart uses them without
// null checks, so a new one must be set here before that runs.
void FleetSceneManager::BuildScene() {
    BuildSpace();
    // These margins count the two bars in. Offsets inside the "BetweenBars" box do not, because
    // that box already starts within them.
    NameTagLayout::Build(
        {Theme::Gap, Theme::TopBarHeight + StageTop, Theme::Gap, Theme::NavigationBarHeight + StageBottom});
    RectTransform& canvas = Kit::Screen("Home");
    RectTransform& screen =
        Kit::Box(canvas, "BetweenBars").Stretch({0.0f, Theme::TopBarHeight, 0.0f, Theme::NavigationBarHeight});
    const PlayerHud hud = PlayerHud::Build();
    BuildMainNavigation();
    QuestPanel::Build(screen.GetObject())
        .GetRect()
        .Place(Anchor::TopLeft, {Theme::Margin, -CornerTop}, {CornerWidth, 144});
    // The panels and popups from here on hang on the canvas instead of the box, so they have the
    // bars' area at their disposal too.
    QuestsScreen::Build(canvas.GetObject());
    EnergyRewardTutorial::Build(canvas.GetObject());
    NewYearPromotionPopup::Build(canvas.GetObject());
    Kit::Box(canvas, "InAppReviewPopup").Add<InAppReviewPopup>().HidePopup();
    ArenaRewardGrant::Build(canvas.GetObject());
    DailyLoginRewardPanel::Build(canvas.GetObject());
    BuildVersus(screen);

    // It starts after the counters, whose texts the login panel overwrites.
    auto& manager = Object::Create("FleetSceneManager").Add<FleetSceneManager>();
    // LaunchBattle passes this template on as the mode to start.
    manager._FleetModeTemplate = BattleSceneManager::TemplateOf<BattleFleetSceneManager>();
    manager._ProfileNameInfoUI = hud.Name;
    manager.BuildProgress(screen);
    manager.BuildGifts(screen);
    manager.BuildFleets();
    manager.BuildButtons(screen);
}

void FleetSceneManager::BuildFleets() {
    _FleetPickUI = BuildPreview("PlayerFleet", -1.0f, Theme::OwnSide);
    _FleetPickEnemyUI = BuildPreview("EnemyFleet", 1.0f, Theme::EnemySide);
}

void FleetSceneManager::BuildButtons(RectTransform& screen) {
    ThemedButton& attack = Kit::Button(screen, "AttackButton", "Attack", ButtonStyle::Primary);
    attack.GetRect().Place(Anchor::Bottom, {0.0f, ButtonsHeight}, {456, 120});
    attack.Frame().Corners = Kit::CutCorners(24.0f);
    attack.Caption().SetFontSize(52.0f);
    attack.SetIcon(Theme::Icon::Energy);
    // Just the place for the number is made here. OnStart writes the energy cost into each entry,
    // so the price shown follows the game data.
    _AttackButtonEnergyPrices = {attack.Price().SetFontSize(44.0f)};
    attack.OnClick.Add(this, &FleetSceneManager::Button_Attack);

    ThemedButton& edit = BuildSideButton(screen, "EditFleet", "Edit fleet", Theme::Icon::Edit, -1.0f);
    edit.OnClick.Add(this, &FleetSceneManager::Button_Edit);
    // The same id that ShipFleetMenu deactivates once a ship has been put on the board.
    Highlight::Build(edit.GetObject(), HighlightsIDs::CommandPoints);

    ThemedButton& open = BuildSideButton(screen, "OpenStats", "Stats", "chart-bar", 1.0f);
    open.OnClick.Add(this, &FleetSceneManager::Button_OpenStats);
    _OpenStatsButton = open.GetObject();
    // Takes the same place as the button above. ShowStats keeps exactly one of the two active, so
    // they must stay in step.
    ThemedButton& close = BuildSideButton(screen, "CloseStats", "Hide stats", Theme::Icon::Close, 1.0f);
    close.OnClick.Add(this, &FleetSceneManager::Button_CloseStats);
    _CloseStatsButton = close.GetObject();

    // Side by side, so that the rows can be read across.
    const Vector2 size(456.0f, 496.0f);
    _PlayerStats = StatsUI::Build(screen.GetObject(), "PlayerStats", "Your fleet", Theme::OwnSide);
    // Half of 456 is 228 and the centres lie 227 from the middle, so the two panels overlap by 2
    // units instead of leaving a gap.
    _PlayerStats->GetRect().Place(Anchor::Center, {-227, -8}, size);
    _EnemyStats = StatsUI::Build(screen.GetObject(), "EnemyStats", "Enemy fleet", Theme::EnemySide);
    _EnemyStats->GetRect().Place(Anchor::Center, {227, -8}, size);
}

void FleetSceneManager::BuildProgress(RectTransform& screen) {
    // The bar spans 80 to 128 from the top and the arena row starts at 136, which leaves 8 units
    // between them.
    ProgressBar::Build(screen.GetObject()).GetRect().Place(Anchor::Top, {0, -80}, {600, 48});
    RectTransform& arena =
        Kit::Row(screen, "ArenaReward", 12.0f, {}, Anchor::Center).Place(Anchor::Top, {0, -136}, {720, 36});
    // The two texts stay without content here; ShowArenaProgress fills them, and does so again
    // after a change of language.
    _ArenaBattleRewardBattlesText = Kit::Value(arena, "Battles", TextKind::Small).SetWrap(false);
    _ArenaBattleRewardBattlesText->Color = Theme::Text;
    Kit::Icon(arena, Theme::Icon::ArenaEnergy, 28.0f, Theme::Amber);
    _ArenaBattleRewardDescriptionText = Kit::Value(arena, "Description", TextKind::Small).SetWrap(false);
    _ArenaBattleRewardBattlesText->ShadowColor = _ArenaBattleRewardDescriptionText->ShadowColor = Theme::Ground;
}

void FleetSceneManager::BuildGifts(RectTransform& screen) {
    RectTransform& bonus = Engine::RectOf(DailyBonusButton::Build(screen.GetObject()));
    // The button is moved but keeps the size that it was built with.
    bonus.Place(Anchor::TopRight, {-Theme::Margin, -CornerTop}, bonus.Size());

    ThemedButton& free = Kit::Card(screen, "FreeRewards", {});
    free.GetRect().Place(Anchor::BottomRight, {-Theme::Margin, ButtonsHeight}, {232, 120});
    free.GetObject().Add<Button_LoadShopScene>();
    Kit::Icon(free, "gift", 48.0f, Theme::Gain).GetRect().Place(Anchor::Top, {0, -10}, {48, 48});
    Engine::Text& caption = Kit::Label(free, "Free rewards", TextKind::Tag).SetAlignment(Anchor::Center).SetWrap(true);
    caption.Color = Theme::Text;
    // The icon ends 10 + 48 = 58 below the top and the caption takes the lowest 58 of 120, so 4
    // units stay free between them.
    caption.GetRect().DockBottom(58.0f, {8, 4});
    // OnStart hides the card when neither a rewarded video nor the daily bonus is available.
    _FreeRewardsButton = free.GetObject();
}

} // namespace Quorvex
