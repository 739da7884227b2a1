/*
 * Fills the run's assets from the content folder and keeps the tuning that all ships share.
 * RegisterShipAssets reads effects and tuning first, then registers ships, explosions, hulls,
 * turrets, projectiles and components. One ContentReader goes through the reading steps, and its
 * outcome is tested once, at the end.
 */
#include "ships/ShipAssets.h"

#include "base/Files.h"
#include "data/records/ContentReader.h"
#include "engine/assets/Assets.h"
#include "engine/effects/ParticleRecipe.h"
#include "engine/scene/PerRun.h"
#include "ships/FighterShip.h"
#include "ships/ShipTuning.h"
#include "ships/components/ComponentTemplates.h"
#include "ships/effects/Explosions.h"
#include "ships/models/HullTemplates.h"
#include "ships/projectiles/ProjectileTemplates.h"
#include "ships/weapons/TurretModel.h"

#include <stdexcept>

namespace Quorvex {
namespace {

using Engine::Assets;

Engine::PerRun<ShipTuning> tuning;

void RegisterEffects(ContentReader& content) {
    // Each file's map holds a name only once, so it takes this set, shared by all files, to notice
    // the same name in two of them.
    std::set<std::string> names;
    for (const std::string& file : Base::Files::List(content.Folder() + "/effects", ".json")) {
        std::map<std::string, Engine::ParticleRecipe> recipes;
        content.Read("effects/" + file, recipes);
        for (auto& [name, recipe] : recipes) {
            content.Require(names.insert(name).second, name, "is defined twice");
            Assets::Get().Add(name, std::move(recipe));
        }
    }
}

// A FighterShip is registered as a Template<Ship> too, the type that Ship::Spawn asks for; only
// the Build function differs.
template <class T>
void RegisterShip(const std::string& id) {
    Assets::Get().Add(id, Engine::Template<Ship>(id, &Ship::Build<T>));
}

} // namespace

const ShipTuning& ShipTuning::Get() {
    return *tuning;
}

void RegisterShipAssets(const std::string& contentFolder) {
    ContentReader content(contentFolder);
    RegisterEffects(content);
    content.Read("templates/ship.json", *tuning);
    RegisterShip<Ship>("Ship");
    RegisterShip<FighterShip>("FighterShip");
    Explosions::Register();
    RegisterHullTemplates();
    RegisterTurretModels(content);
    RegisterProjectileTemplates(content);
    ComponentTemplates::Register(content);

    if (const Base::Result<> outcome = content.Outcome(); !outcome) {
        throw std::runtime_error("The game's content is broken:\n" + outcome.Message());
    }
}

} // namespace Quorvex
