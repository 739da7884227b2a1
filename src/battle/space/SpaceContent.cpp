/*
 * Reads the three files of content/space into one record, checks them and keeps the record for
 * Get. A file that fails to read skips its own checks, and the next one is still tried. The ids in
 * GameContent must be filled in before Load runs, as the models are checked against them.
 */
#include "battle/space/SpaceContent.h"

#include "data/GameContent.h"
#include "data/records/ContentReader.h"
#include "engine/scene/PerRun.h"

namespace Quorvex {
namespace {

// The finest rock has 20 x 4^3 = 1280 triangles.
constexpr int MostSubdivisions = 3;

Engine::PerRun<SpaceContent> loaded;

template <class Model>
void RequireModels(ContentReader& reader, const std::vector<std::string>& ids, const std::vector<Model>& models) {
    for (const std::string& id : ids) {
        // Both a missing and a doubled model fail; a look-up by ID would take the first of two and
        // pass over the other.
        reader.Require(std::ranges::count(models, id, &Model::ID) == 1, id,
                       "is listed as an asset and needs one model");
    }
}

void CheckModels(ContentReader& reader, const SpaceModels& models, const GameContent& content) {
    RequireModels(reader, content.SkyboxesMaterials, models.Skies);
    RequireModels(reader, content.PlanetsModels, models.Planets);
    RequireModels(reader, {content.Sun}, models.Suns);
    RequireModels(reader, content.Asteroids, models.Asteroids);
    for (const AsteroidModel& rock : models.Asteroids) {
        reader.Require(rock.Subdivisions >= 0 && rock.Subdivisions <= MostSubdivisions, rock.ID,
                       "needs 0 to {} Subdivisions", MostSubdivisions);
    }
}

void CheckSystem(ContentReader& reader, const StarSystemSettings& system) {
    reader.Require(!system.Compositions.empty(), "Compositions", "must not be empty");
    reader.Require(!system.Nebulas.Colors.empty(), "Nebulas", "needs Colors");
    for (const Engine::Curve::Key& key : system.Asteroids.FrequencyCurve.Keys()) {
        // A key is a share of the model list, so 0.25 opens a quarter of it; 0 and 1 themselves
        // pass.
        reader.Require(key.Value >= 0 && key.Value <= 1, "FrequencyCurve", "must stay between 0 and 1");
    }
}

} // namespace

const SpaceContent& SpaceContent::Get() {
    return *loaded;
}

void SpaceContent::Load(ContentReader& reader, GameContent& content) {
    // Filled apart and moved over at the end, so Get gives the earlier record until then.
    SpaceContent space;
    if (reader.Read("space/models.json", space.Models)) {
        CheckModels(reader, space.Models, content);
    }
    if (reader.Read("space/systems.json", space.System)) {
        CheckSystem(reader, space.System);
    }
    if (reader.Read("space/cameras.json", space.Cameras)) {
        reader.Require(!space.Cameras.Zooms.empty(), "Zooms", "must not be empty");
        const OrbitSettings& orbit = space.Cameras.Orbit;
        reader.Require(orbit.FleetRoom.x > 0 && orbit.FleetRoom.y > 0 && orbit.FieldOfView > 0, "Orbit",
                       "needs a FleetRoom and a FieldOfView above 0");
    }
    *loaded = std::move(space);
}

} // namespace Quorvex
