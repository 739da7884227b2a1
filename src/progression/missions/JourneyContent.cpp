#include "progression/missions/JourneyContent.h"

#include "base/Random.h"
#include "battle/space/Asteroids.h"
#include "battle/space/SpaceContent.h"
#include "data/GameContent.h"
#include "data/records/ContentReader.h"
#include "data/records/JournyData.h"

#include <set>

namespace Quorvex {
namespace {

struct ShipEntry {
    std::string Name;
    std::string Hull;
    int ShipLevel = 0;
    /// In cells from the grid's centre: across, then along.
    Vector2 Place;
    /// One id for each slot.
    std::vector<int> Components;

    JSON_FIELDS(Name, Hull, ShipLevel, Place, Components)
};

struct SystemEntry {
    int Sky = 0;
    int Planet = 0;
    float PlanetSize = 0;
    /// Seen from the battle, with the planet straight ahead: degrees to the right, and upwards.
    Vector2 Sun;
    /// Tilts the planet and scatters the belt.
    int Seed = 0;
    bool Belt = false;

    JSON_FIELDS(Sky, Planet, PlanetSize, Sun, Seed, Belt)
};

struct MissionEntry {
    std::string Name;
    std::string Description;
    std::string Commander;
    std::string AvatarID;
    int Level = 1;
    SystemEntry System;
    std::vector<ShipEntry> Ships;

    JSON_FIELDS(Name, Description, Commander, AvatarID, Level, System, Ships)
};

/// Without a mission it is a reward node.
struct NodeEntry {
    Vector2 UIPosition;
    int TierID = 0;
    std::optional<MissionEntry> Mission;

    JSON_FIELDS(UIPosition, TierID, Mission)
};

struct JourneyEntry {
    int ID = 0;
    std::string Name;
    int RequiredLevel = 0;
    RewardList MainRewards;
    std::vector<NodeEntry> Nodes;

    JSON_FIELDS(ID, Name, RequiredLevel, MainRewards, Nodes)
};

float MiddleOf(Vector2 range) {
    return (range.x + range.y) / 2.0f;
}

std::shared_ptr<WorldLevelData> MakeSystem(const SystemEntry& entry, const GameContent& content) {
    constexpr float GreatestTilt = 35.0f;
    const StarSystemSettings& settings = SpaceContent::Get().System;
    Base::Random random(static_cast<std::uint64_t>(entry.Seed));
    const Vector3 tilt(random.Range(0.0f, GreatestTilt), 0.0f, random.Range(0.0f, GreatestTilt));
    const Vector3 toSun = Engine::FromEuler(-entry.Sun.y, entry.Sun.x, 0.0f) * Engine::Axis::Forward;

    auto world = std::make_shared<WorldLevelData>();
    world->SavedWorld = true;
    world->SkyboxIndex = entry.Sky;
    world->PlanetIndex = entry.Planet;
    world->PlanetTransformData = {Engine::Axis::Forward * MiddleOf(settings.PlanetDistanceRange), tilt,
                                  Vector3(entry.PlanetSize)};
    world->HasSun = true;
    world->SunTransformData = {toSun * MiddleOf(settings.SunDistanceRange), Vector3(),
                               Vector3(MiddleOf(settings.SunScaleRange))};
    if (entry.Belt) {
        world->Asteroids = Asteroids::DrawBelt(settings.Asteroids, {}, content.Asteroids.size(), random);
    }
    return world;
}

std::shared_ptr<PlayerDataPublic> MakeOpponent(const MissionEntry& entry, const GameContent& content,
                                               ContentReader& reader) {
    auto opponent = std::make_shared<PlayerDataPublic>();
    opponent->PlayerName = entry.Commander;
    opponent->AvatarID = entry.AvatarID;
    opponent->Level = entry.Level;
    FleetConfigurationData& fleet = *opponent->PlayerFleeets.emplace_back(std::make_shared<FleetConfigurationData>());
    fleet.FleetName = entry.Name;
    for (const ShipEntry& ship : entry.Ships) {
        const auto build = std::make_shared<PlayerShipData>();
        build->Name = ship.Name;
        build->UniqueID = fmt::format("{} {}", entry.Name, opponent->PlayerShips.size() + 1);
        build->TemplateID = ship.Hull;
        build->ShipLevel = ship.ShipLevel;
        build->AssignedComponentIntegerIDs = ship.Components;
        if (const ShipData* hull = content.FindTemplate(ship.Hull)) {
            build->MovementTactic = hull->MovementTactic;
        }
        content.CheckBotShip(*build, reader);
        opponent->PlayerShips.push_back(build);
        fleet.ShipsList.push_back({.LocalPosition = {ship.Place, 0.0f}, .ShipDataUniqueID = build->UniqueID});
    }
    return opponent;
}

void CheckMission(const MissionEntry& entry, const GameContent& content, ContentReader& reader) {
    const SystemEntry& system = entry.System;
    reader.Require(!entry.Ships.empty(), entry.Name, "needs a ship");
    reader.Require(std::ranges::count(content.Avatars, entry.AvatarID, &AvatarData::AvatarID) == 1, entry.Name,
                   "there is no avatar \"{}\"", entry.AvatarID);
    reader.Require(system.Sky >= 0 && system.Sky < std::ssize(content.SkyboxesMaterials), entry.Name,
                   "there is no sky {}", system.Sky);
    reader.Require(system.Planet >= 0 && system.Planet < std::ssize(content.PlanetsModels), entry.Name,
                   "there is no planet {}", system.Planet);
}

std::shared_ptr<MissionElement> MakeNode(const NodeEntry& node, const GameContent& content, ContentReader& reader) {
    if (!node.Mission) {
        const auto reward = std::make_shared<MissionReward>();
        reward->MissionRewardTierID = node.TierID;
        return reward;
    }
    CheckMission(*node.Mission, content, reader);
    const auto mission = std::make_shared<MissionData>();
    mission->Name = node.Mission->Name;
    mission->Description = node.Mission->Description;
    mission->MissionTierID = node.TierID;
    mission->WorldData = MakeSystem(node.Mission->System, content);
    mission->WorldData->WorldID = mission->Name;
    mission->WorldData->PlayerDataPublic = MakeOpponent(*node.Mission, content, reader);
    return mission;
}

} // namespace

void LoadJourneys(ContentReader& reader, GameContent& content) {
    std::vector<JourneyEntry> entries;
    if (!reader.Ok() || !reader.Read("catalogue/journeys.json", entries)) {
        return;
    }
    reader.Require(!entries.empty(), "", "there must be a journey");
    std::set<std::string> names;
    for (const JourneyEntry& entry : entries) {
        reader.Require(names.insert(entry.Name).second, entry.Name,
                       "the Name, under which progress is saved, is taken");
        reader.Require(std::ranges::count(entry.MainRewards, nullptr) == 0, entry.Name, "has an empty reward");
        const auto journey = std::make_shared<JournyData>();
        journey->ID = entry.ID;
        journey->Name = entry.Name;
        journey->RequiredLevel = entry.RequiredLevel;
        journey->MainRewards = entry.MainRewards;
        for (const NodeEntry& node : entry.Nodes) {
            reader.Require(std::ranges::count(content.Tables.MissionRewardTiers, node.TierID, &MissionRewardTier::ID) >
                               0,
                           entry.Name, "there is no reward tier {}", node.TierID);
            const std::shared_ptr<MissionElement> element = MakeNode(node, content, reader);
            element->UIPosition = {node.UIPosition, 0.0f};
            journey->MissionElements.push_back(element);
        }
        content.Journies.push_back(journey);
    }
}

} // namespace Quorvex
