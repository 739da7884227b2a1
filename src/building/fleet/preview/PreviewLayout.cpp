// The look of a fleet preview, its ships' labels and its statistics.

#include "building/fleet/preview/FleetPickUI.h"
#include "building/fleet/preview/StatsUI.h"
#include "building/fleet/preview/TextFieldAncor.h"
#include "building/fleet/preview/UIFleetShip.h"
#include "core/ui/EaseIn.h"
#include "core/ui/Kit.h"
#include "core/ui/Spin.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;

// White is only dimmed here, never tinted: the side's colour comes from the unlit material that
// `BuildPlate` puts on the mesh, so one mesh recipe serves both sides.
Engine::Finish Glow(float brightness) {
    return {.Paint = Engine::Color::White().Scaled(brightness)};
}

/// A dial of radius 1 in greys: a faint disc with rings, and ticks along its rim.
Engine::MeshPtr MakePlateMesh() {
    // One tick every 360 / 72 = 5 degrees, and every sixth is a brighter, longer mark, which makes
    // twelve marks 30 degrees apart.
    constexpr int Segments = 72;
    constexpr int TicksToAMark = 6;
    Engine::MeshBuilder plate;
    // The rings overlap on purpose. The plate is drawn with additive blending, so their brightness
    // adds up: the band from 0.92 to 0.992 shows 0.045 + 0.05 = 0.095 before any tick.
    plate.Use(Glow(0.045f)).Ring(0.0f, 1.0f, Segments);
    plate.Use(Glow(0.05f)).Ring(0.92f, 1.0f, Segments);
    plate.Use(Glow(0.5f)).Ring(0.992f, 1.0f, Segments);
    plate.Use(Glow(0.1f)).Ring(0.327f, 0.333f, Segments).Ring(0.654f, 0.66f, Segments);
    for (int tick = 0; tick < Segments; ++tick) {
        const bool isMark = tick % TicksToAMark == 0;
        const float half = isMark ? 0.005f : 0.003f;
        const float inner = isMark ? 0.92f : 0.96f;
        // Turns the quad that follows, which is always modelled at +z, round to its place on the
        // rim: tick 6 lands at 30 degrees. The rings are added before the first turn.
        plate.Place({}, Engine::FromEuler(0.0f, 360.0f * static_cast<float>(tick) / Segments, 0.0f));
        plate.Use(Glow(isMark ? 0.45f : 0.22f));
        plate.Quad({-half, 0, 0.99f}, {half, 0, 0.99f}, {half, 0, inner}, {-half, 0, inner});
    }
    return plate.Build();
}

// Must run before anything else is added to the preview. `FleetPickUI` takes child 0 for the
// plate, and `AssignData` destroys the children from index 1 on.
void BuildPlate(Object& preview, Engine::Color side) {
    Object& plate = preview.AddChild("Plate");
    plate.GetTransform().SetLocalScale(FleetPickUI::PlateRadius);
    // The dial is a child of its own because `FitOnPlate` overwrites the plate's scale and local
    // position; the drop and the spin set here survive that. The drop scales with the plate: at a
    // radius of 7 it is 0.07 * 7 = 0.49 units.
    Object& dial = plate.AddChild("Dial");
    dial.GetTransform().SetLocalPosition({0.0f, -0.07f, 0.0f});
    dial.Add<Engine::MeshRenderer>(MakePlateMesh(), Engine::Material::Unlit(side, Engine::Blend::Additive));
    dial.Add<Spin>(Vector3(0.0f, 1.5f, 0.0f));
}

/// A name on a dark tag, and a hidden line by which `NameTagLayout` can tie it to its ship.
Engine::Text& BuildNameLabel(Object& root) {
    Engine::RectOf(root).Place(Anchor::Center, {}, {});
    Engine::Shape& line = Kit::Fill(root, "Line", Theme::Text.WithAlpha(0.55f));
    // `NameTagLayout::Show` sets the width, place and angle each frame, so only the thickness
    // given here lasts. The line stays hidden until a tag has to take a spot away from straight
    // over or under its hull.
    line.GetRect().Place(Anchor::Center, {}, Vector2(Theme::LineWidth)).GetObject().SetActive(false);

    // The width starts at zero and comes from the fitter once the text is measured.
    // `NameTagLayout` relies on this and leaves a tag unplaced while its width is zero.
    Object& object = Kit::Box(root, "NameTag").Place(Anchor::Center, {}, {0, 32}).GetObject();
    object.Add<Engine::HorizontalLayoutGroup>(0.0f, Engine::Insets(10.0f, 0.0f), Anchor::Center);
    object.Add<Engine::ContentSizeFitter>(Engine::FitAxes::Width);
    Engine::Shape& tag = Kit::Fill(object, "Tag", Theme::Ground.WithAlpha(0.6f));
    tag.Corners = Kit::CutCorners(8.0f);
    Kit::Float(tag);
    Engine::Text& label = Kit::Value(object, "Name", TextKind::Small).SetWrap(false);
    label.Color = Theme::Text;
    return label;
}

Engine::Text& BuildStat(Kit::Parent list, std::string_view key, std::string_view icon, Engine::Color color) {
    return Kit::StatRow(list, key, icon, color).SetText("0");
}

Engine::Text& BuildEvasion(Kit::Parent list) {
    return BuildStat(list, "Evasion", "run", Theme::Text);
}

} // namespace

UIFleetShip& UIFleetShip::Build(Object& object, Engine::Color side) {
    auto& ship = Ship::Build<UIFleetShip>(object);
    // Kinematic, so that physics forces do not push the ship off its place in the fleet.
    ship.Rigidbody->IsKinematic = true;
    ship._Ancor = object.AddChild("Ancor").Add<TextFieldAncor>();
    ship._ShipNameTextPrefab = {"ShipName", BuildNameLabel};
    ship._side = side;
    return ship;
}

FleetPickUI& FleetPickUI::Build(Object& object, Engine::Color side) {
    BuildPlate(object, side);
    auto& preview = object.Add<FleetPickUI>();
    // The template keeps the builder and runs it for each ship `AddShip` creates, long after this
    // call has returned, so `side` is captured by value.
    preview._ShipPrefabTemplate = {"UIFleetShip",
                                   [side](Object& ship) -> auto& { return UIFleetShip::Build(ship, side); }};
    return preview;
}

StatsUI& StatsUI::Build(Object& parent, std::string name, std::string_view titleKey, Engine::Color side) {
    const Engine::BuildScope scope;
    Engine::Shape& panel = Kit::Panel(parent, std::move(name), PanelStyle::Solid);
    panel.OutlineColor = side.WithAlpha(0.6f);
    panel.GetRect().Place(Anchor::Center, {}, {400, 496}).Add<EaseIn>();

    Engine::RectTransform& list = Kit::Column(panel, "Rows", 0.0f, {24.0f, Theme::Gap}).Stretch();
    Engine::Text& title = Kit::Label(list, titleKey, TextKind::Heading).SetFontSize(30.0f).SetCapitals(true);
    title.Color = side;
    title.GetRect().SetHeight(64.0f);

    // Rows stand in the order they are built, so evasion closes the first group and the divider
    // parts it from the damage rows.
    auto& stats = panel.GetObject().Add<StatsUI>();
    stats.BuildPools(list.GetObject());
    stats._EvasionValue = BuildEvasion(list);
    Kit::Divider(list);
    stats.BuildDamage(list.GetObject());
    return stats;
}

StatsUI& StatsUI::BuildTable(Object& parent, std::string name) {
    Engine::RectTransform& table = Kit::Box(parent, std::move(name));
    // The kinds of damage have the longer names.
    constexpr float Split = 0.47f;
    // Four pools on the left, three kinds of damage and evasion on the right, so both columns have
    // four rows. Each column keeps one gap from the split, which leaves two gaps between them.
    Engine::RectTransform& left = Kit::Column(table, "Left", 0.0f).Stretch({0, 0}, {Split, 1}, {0, 0, Theme::Gap, 0});
    Engine::RectTransform& right = Kit::Column(table, "Right", 0.0f).Stretch({Split, 0}, {1, 1}, {Theme::Gap, 0, 0, 0});
    auto& stats = table.Add<StatsUI>();
    stats.BuildPools(left.GetObject());
    stats.BuildDamage(right.GetObject());
    stats._EvasionValue = BuildEvasion(right);
    return stats;
}

// Shared by the panel and the table, so it only fills the given list and leaves evasion, whose
// position differs, to the caller.
void StatsUI::BuildPools(Object& list) {
    _HealthValue = BuildStat(list, "Health", "heart", Theme::Health);
    _ArmorValue = BuildStat(list, "Armor", "hexagon", Theme::Armor);
    _ShieldsValue = BuildStat(list, "Shields", "shield", Theme::Shields);
    _AntiMissileValue = BuildStat(list, "Point defence", "radar", Theme::Violet);
}

void StatsUI::BuildDamage(Object& list) {
    _BallisticValue = BuildStat(list, "Ballistic damage", "crosshairs", Theme::Amber);
    _EnergyValue = BuildStat(list, "Energy damage", "white-balance-sunny", Theme::Cyan);
    _MissileValue = BuildStat(list, "Missile damage", "rocket", Theme::Violet);
}

} // namespace Quorvex
