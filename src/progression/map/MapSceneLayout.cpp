// Which stars the map has, where they stand and how they are joined.

#include "progression/map/MapSceneManager.h"

#include "core/ui/Kit.h"
#include "engine/physics/Collider.h"
#include "progression/map/LIneRendererController.h"
#include "progression/map/MapScenery.h"
#include "progression/map/MapStarSystem.h"
#include "progression/rewards/PlayerHud.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Color;
using Engine::Object;
using Engine::RectTransform;

constexpr Vector2 Above{0.0f, 44.0f};
constexpr Vector2 Below{0.0f, -52.0f};

/// A system that leads to a screen.
struct Destination {
    const char* TitleKey;
    const char* NoteKey;
    const char* Icon;
    Engine::Color Color;
    Vector3 Position;
    std::vector<int> Planets;
    void (MapSceneManager::*Open)();
};

/// A named star between the destinations.
struct Waypoint {
    const char* Name;
    Vector3 Position;
    Vector2 NameOffset = Above;
};

struct Star {
    MapStarSystem* System = nullptr;
    /// Lines keep this far from it.
    float Clearance = 0.0f;
    Engine::Color Color;
};

constexpr Color WaypointColor = Color::Hex(0x9CC4FF);
constexpr float WaypointClearance = 0.75f;
constexpr Vector2 CardOffset{0.0f, -204.0f};

constexpr std::array Waypoints{
    Waypoint{"Tessaly", {-15.5f, 0.0f, 10.0f}},    Waypoint{"Orun", {-6.5f, 0.0f, 10.5f}},
    Waypoint{"Kheld", {-5.0f, 0.0f, 2.6f}, Below}, Waypoint{"Ysolde", {5.2f, 0.0f, 3.4f}, Below},
    Waypoint{"Marrow", {8.0f, 0.0f, 11.5f}},       Waypoint{"Sael", {16.5f, 0.0f, 9.0f}},
};
/// Pairs of stars, counting the three destinations first.
constexpr std::array<std::pair<int, int>, 11> Lanes{
    {{0, 3}, {0, 5}, {3, 4}, {4, 5}, {1, 5}, {1, 6}, {4, 7}, {6, 7}, {2, 6}, {2, 8}, {7, 8}}};

Object& CreateSystem(std::string name, Vector3 position) {
    Object& system = Object::Create(std::move(name));
    system.GetTransform().SetPosition(position);
    return system;
}

ThemedButton& BuildCard(RectTransform& screen, const Destination& place) {
    ThemedButton& card = Kit::Card(screen, fmt::format("{}Button", place.TitleKey), {440, 128});
    card.SetAccent(place.Color.WithAlpha(0.8f));
    Engine::Shape& emblem = Kit::Fill(card, "Emblem", place.Color.Scaled(0.2f), Engine::ShapeForm::Hexagon);
    emblem.OutlineWidth = Theme::LineWidth;
    emblem.OutlineColor = place.Color;
    emblem.GetRect().Place(Anchor::Left, {20, 0}, {80, 92});
    Kit::Icon(emblem, place.Icon, 44.0f, place.Color).GetRect().Place(Anchor::Center, {}, {44, 44});
    Kit::Label(card, place.TitleKey, TextKind::Heading).SetCapitals(true).GetRect().DockTop(48.0f, {120, 18, 16, 0});
    Kit::Label(card, place.NoteKey, TextKind::Small).SetWrap(false).GetRect().DockBottom(40.0f, {120, 0, 16, 20});
    return card;
}

Star BuildDestination(RectTransform& screen, const Destination& place, MapSceneManager& manager) {
    Object& object = CreateSystem(fmt::format("{}System", place.TitleKey), place.Position);
    const float radius = MapScenery::BuildSun(object, place.Color, place.Planets);
    object.Add<Engine::SphereCollider>(radius).IsTrigger = true;

    ThemedButton& card = BuildCard(screen, place);
    auto& system = object.Add<MapStarSystem>(card.GetRect(), CardOffset);
    card.OnClick.Add(&manager, place.Open);
    system.OnClick.Add(manager, Kit::PlayClick);
    system.OnClick.Add(&manager, place.Open);
    return {&system, radius + 0.3f, place.Color};
}

Star BuildWaypoint(RectTransform& screen, const Waypoint& place) {
    Object& object = CreateSystem(place.Name, place.Position);
    MapScenery::BuildStar(object, WaypointColor);
    Engine::Text& name = Kit::Value(screen, "StarName", TextKind::Tag).SetText(place.Name).SetAlignment(Anchor::Center);
    name.ShadowColor = Theme::Ground;
    name.GetRect().Place(Anchor::Center, {}, {200, 32});
    return {&object.Add<MapStarSystem>(name.GetRect(), place.NameOffset), WaypointClearance, WaypointColor};
}

void BuildLane(const Star& from, const Star& to) {
    Object& lane = Object::Create("Lane");
    auto& line = lane.Add<Engine::LineRenderer>();
    line.StartWidth = line.EndWidth = 0.2f;
    line.StartColor = from.Color.WithAlpha(0.6f);
    line.EndColor = to.Color.WithAlpha(0.6f);
    from.System->Connect({.StartOffset = from.Clearance,
                          .EndOffset = to.Clearance,
                          .MapSystem = to.System->GetTransform(),
                          .LineController = lane.Add<LIneRendererController>(line)});
}

} // namespace

void MapSceneManager::BuildScene() {
    MapScenery::BuildSpace();
    RectTransform& screen = Kit::Screen("Map");
    PlayerHud::Build();
    BuildMainNavigation();
    auto& manager = Object::Create("MapSceneManager").Add<MapSceneManager>();

    const std::array destinations{
        Destination{"Missions",
                    "Journeys through the sector",
                    "routes",
                    Theme::Cyan,
                    {-11.5f, 0.0f, 1.5f},
                    {3, 0, 4},
                    &MapSceneManager::Button_OpenMissionScreen},
        Destination{"Arena",
                    "Climb the weekly ladder",
                    "trophy",
                    Theme::Amber,
                    {0.0f, 0.0f, -2.6f},
                    {2, 5, 1},
                    &MapSceneManager::Button_OpenArenaScreen},
        Destination{"Challenges",
                    "Duel with your friends",
                    "account-multiple",
                    Theme::Violet,
                    {11.5f, 0.0f, 1.5f},
                    {5, 3, 0},
                    &MapSceneManager::Button_OpenChallengeScreen},
    };
    std::vector<Star> stars;
    for (const Destination& place : destinations) {
        stars.push_back(BuildDestination(screen, place, manager));
    }
    for (const Waypoint& place : Waypoints) {
        stars.push_back(BuildWaypoint(screen, place));
    }
    for (const auto& [from, to] : Lanes) {
        BuildLane(stars[from], stars[to]);
    }
}

} // namespace Quorvex
