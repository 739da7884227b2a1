// The look of the missions screen and of a journey's row.

#include "progression/missions/MissionSceneManager.h"

#include "battle/space/RandomWorldCreator.h"
#include "core/loading/SceneLoader.h"
#include "core/ui/Kit.h"
#include "engine/camera/Camera.h"
#include "progression/missions/JournyElement.h"
#include "progression/missions/PlanetPortraits.h"
#include "progression/missions/panels/MissionBattleSegment.h"
#include "progression/missions/panels/MissionLockedSegment.h"
#include "progression/missions/panels/MissionMainRewardSegment.h"
#include "progression/missions/panels/MissionRewardSegment.h"
#include "progression/missions/path/MissionObject.h"
#include "progression/missions/path/MissionProgressLine.h"
#include "progression/missions/path/MissionRewardObject.h"
#include "progression/rewards/PlayerHud.h"

namespace Quorvex {
namespace {

using Engine::Object;
using Engine::RectTransform;

// BuildScene anchors the page to the screen's vertical centre line with insets of minus half this
// width, so it reaches 928 units to either side however wide the screen is.
constexpr float PageWidth = 1856.0f;
constexpr float PanelHeight = 344.0f;
// Shared by the folded row, its head and the line under the head, so that these stay aligned when
// the value changes.
constexpr float HeadHeight = 88.0f;
constexpr float CameraPitch = 24.0f;
constexpr float CameraDistance = 22.0f;
constexpr float FieldOfView = 42.0f;

void BuildSpace() {
    auto& camera = Object::Create("Camera").Add<Engine::Camera>();
    Engine::Transform& eye = camera.GetTransform();
    // The angles come before the position, which is worked out from them: 22 units back along the
    // line of sight, so that the world's origin stays in the middle of the picture at any pitch.
    eye.SetEulerAngles({CameraPitch, 0.0f, 0.0f});
    eye.SetPosition(-eye.Forward() * CameraDistance);
    camera.FieldOfView = FieldOfView;
    camera.FarPlane = RandomWorldCreator::FarPlane;
    // Takes the portrait layer out of this camera's view; otherwise planets seated for their
    // pictures could turn up in the backdrop.
    camera.Layers &= ~Engine::MaskOf(PlanetPortraits::StudioLayer);
    RandomWorldCreator::Build().FirstView = eye.Rotation();
    Object::Create("PlanetPortraits").Add<PlanetPortraits>();
}

Object& BuildBackground(Object& row, std::string name, Engine::Color line) {
    Engine::Shape& panel = Kit::Panel(row, std::move(name));
    panel.OutlineColor = line;
    return panel.GetObject();
}

} // namespace

// Builds the fixed parts of the screen and hands them to the manager. The rows are not made here:
// the manager gets a template, from which OnStart makes one row for each journey.
void MissionSceneManager::BuildScene() {
    BuildSpace();
    RectTransform& page = Kit::Box(Kit::Screen("Missions"), "Page");
    page.Stretch({0.5f, 0}, {0.5f, 1}, {-PageWidth / 2, Theme::TopBarHeight + Theme::Gap, -PageWidth / 2, 24});
    const PlayerHud hud = PlayerHud::BuildWithBack("Missions");

    auto& manager = Object::Create("MissionSceneManager").Add<MissionSceneManager>();
    hud.Back->OnClick.Add(manager, [] { SceneLoader::LoadScene(SceneNames::Map); });
    const Kit::List list = Kit::ScrollList(page, "Journeys", Engine::ScrollAxes::Vertical, 8.0f);
    // The last inset keeps the list 344 + 24 = 368 units off the page's bottom, which leaves a gap
    // of 24 above the panels docked there.
    list.GetRect().Stretch({0, 0, 0, PanelHeight + 24});
    manager._Content = list.Content.GetObject();
    manager._JourneyElementPrefab = {"Journey", JournyElement::Build};

    // The five panels share this box, and MissionSceneSegments::Activate puts away the open one
    // before it shows another.
    Object& bottom = Kit::Box(page, "Panels").DockBottom(PanelHeight).GetObject();
    manager.BattleSegment = MissionBattleSegment::Build(bottom);
    manager.LockedSegment = MissionLockedSegment::Build(bottom);
    manager.RewardSegment = MissionRewardSegment::Build(bottom);
    manager.MainRewardSegment = MissionMainRewardSegment::Build(bottom);
    manager.CompletedSegment = CompletedMissionSegment::Build(bottom);
}

// Serves as the build function of the row template. The row starts at its folded height and
// without a journey, which SetData gives it later.
JournyElement& JournyElement::Build(Object& object) {
    auto& row = object.Add<JournyElement>();
    row._OriginalHeight = HeadHeight;
    row._RectTransform = Engine::RectOf(object).SetHeight(HeadHeight);
    row._MissionObjectPrefab = {"MissionNode", MissionObject::Build};
    row._MissionRewardPrefab = {"RewardNode", MissionRewardObject::Build};
    row._MissionProgressLinePrefab = {"Connector", MissionProgressLine::Build};
    row._ReqularBackground = BuildBackground(object, "Background", Theme::Line);
    row._CompletedBackground = BuildBackground(object, "CompletedBackground", Theme::Gain.WithAlpha(0.6f));

    RectTransform& window = Kit::Box(object, "Window");
    window.Add<Engine::Mask>();
    row._ContentTransform = Kit::Box(window, "Path").DockTop(HeadHeight);
    Engine::Shape& rule = Kit::Fill(window, "Rule", Theme::Cyan.WithAlpha(0.35f));
    // The insets run left, top, right, bottom, so the 88 at the top puts the line right under the
    // head.
    rule.GetRect().DockTop(Theme::LineWidth, {24, HeadHeight, 24, 0});
    row._ForActivation = {rule.GetObject()};
    row.BuildHead(Kit::Box(object, "Head").DockTop(HeadHeight));
    return row;
}

// The button covers the head and calls Select, just as OnPointerClick does for the row itself.
void JournyElement::BuildHead(RectTransform& head) {
    ThemedButton::AddTo(head.GetObject(), ButtonStyle::Quiet).OnClick.Add(this, &JournyElement::Select);
    RectTransform& line = Kit::Row(head, "Line", 24.0f, {Theme::Gap, 0, 24, 0}).Stretch();
    _Emblem = Kit::Icon(line, {}, 80.0f, Engine::Color::White());
    _JourneyName = Kit::Value(line, "JourneyName", TextKind::Heading).SetCapitals(true);
    _ProgressText = Kit::Value(line, "Progress").SetFontSize(28.0f);
    // Takes up the free width, which pushes the rewards and both icons to the right end.
    Kit::Spacer(line);
    _RewardsContent = Kit::Row(line, "Rewards", 32.0f, {0, 0, 24, 0}).GetObject();
    _DropdownArrow = Kit::Icon(line, "chevron-down", 48.0f, Theme::DimText).GetObject();
    _Checkmark = Kit::Icon(line, "check-circle", 48.0f, Theme::Gain).GetObject();
    _Checkmark->SetName("Checkmark");
}

} // namespace Quorvex
