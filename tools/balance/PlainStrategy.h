#pragma once

#include <optional>

namespace Quorvex {
struct PlayerDataPublic;
struct ShipData;
} // namespace Quorvex

/// What a player who gives it no thought does between battles, done to the running player's records. Only battles pay:
/// there are no quests, gifts or missions.
namespace Quorvex::Balance::PlainStrategy {

enum class Priority { Research, Hulls };

/// How the player fits its ships before a battle.
enum class Fitting {
    /// Auto-equip, which pays only when it changes the fit.
    AutoEquip,
    /// Auto-equip each ship once, when it is first fielded, and never refit it.
    Once,
    /// Auto-equip, then turn the weapons to the family that the opponent's thinnest defence lets through, as the
    /// opponent's summed defences show it.
    Aimed,
};

/// The tutorial's purchase: the third ship, fitted and placed beside the starters.
void FinishTutorial(const ShipData& hull);

/// Spends the coins on the cheapest research, on slots and hulls that fill more of the command points, and then on the
/// cheapest upgrades. Fields the ships that fill the most command points, and fits them against `opponent`.
void Prepare(Priority priority, Fitting fitting, const PlayerDataPublic& opponent);

/// The coins that the cheapest purchase still to be made asks to have in hand, with what is kept back to auto-equip a
/// full fleet; none when nothing is left to buy.
std::optional<int> CoinsWanted();

/// The command points of the fleet as it stands.
int FieldedPoints();

} // namespace Quorvex::Balance::PlainStrategy
