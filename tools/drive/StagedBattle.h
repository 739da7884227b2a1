#pragma once

#include "data/records/ShipData.h"

#include <memory>
#include <vector>

namespace Quorvex {
class BattleSceneManager;
struct PlayerDataPublic;
} // namespace Quorvex

/// Battles in the real battle scene between chosen fleets, for tests, benchmarks and scripts. They need a player.
namespace Quorvex::Drive::StagedBattle {

/// From `Arena::Fit`.
using Builds = std::vector<std::shared_ptr<ShipData>>;

/// Hulls from the small and middle classes, with weapons of all three families.
Builds MixedFleet(int ships);
/// Replaces the side's ships by these, and its fleet by them in rows of four.
void GiveFleet(PlayerDataPublic& side, const Builds& builds);
/// Starts loading the battle of the player, who gets `own`, against a new bot with `enemy`.
void Launch(BattleSceneManager& mode, const Builds& own, const Builds& enemy);

} // namespace Quorvex::Drive::StagedBattle
