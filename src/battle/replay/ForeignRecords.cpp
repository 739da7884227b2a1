/*
 * Checks challenges and replays from another player's game and returns the first fault as an
 * error. Both entry points send their players through `CheckPlayer`, whose order matters: null and
 * bounds come first, then `IsValid`, and only then the hulls and the placement, which follow
 * pointers and take the first fleet without testing them. `CheckReplay` also matches the recorder
 * and walks through the tracks, where the type of a sample selects its `IsSane`.
 */
#include "battle/replay/ForeignRecords.h"

#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "data/records/RecordBounds.h"
#include "ships/replay/BattleReplayRecorder.h"

#include <set>

namespace Quorvex::ForeignRecords {
namespace {

using Base::Error;
using Base::Result;

/// Far beyond any place, time or direction of a battle, and small enough to be squared.
constexpr float LargestFigure = 10'000.0f;
/// Far beyond any health, shield or armour, and small enough to be summed.
constexpr int LargestPool = 10'000'000;

/// False for NaN.
bool IsWithin(Vector3 vector, Vector3 limit) {
    // Asks whether each axis is within the limit, not whether one is beyond it: comparisons with
    // NaN are false, so a single NaN fails the vector.
    return glm::all(glm::lessThanEqual(glm::abs(vector), limit));
}

bool IsSane(Vector3 vector) {
    return IsWithin(vector, Vector3(LargestFigure));
}

bool IsSane(const PositionData& sample) {
    return IsSane(sample.p);
}

bool IsSane(const FTLInstruction& sample) {
    return IsSane(sample.p.position) && IsSane(sample.p.direction);
}

/// Any target can be played.
bool IsSane(const TurretInstruction&) {
    return true;
}

bool IsSane(const HealthChangeInstruction& sample) {
    // The two extremes stand for all four values: of -3, 0, 40 and 90 only -3 and 90 need
    // comparing.
    const auto [least, most] = std::minmax({sample.h, sample.s, sample.a, sample.m});
    return least >= -LargestPool && most <= LargestPool;
}

template <class T>
bool AreSane(const TrackList<T>& tracks) {
    const auto isPlayable = [](const auto& sample) {
        return sample.t >= 0 && sample.t <= LargestFigure && IsSane(sample);
    };
    // A null track fails. An empty list passes, and so does a track without samples.
    return std::ranges::all_of(tracks,
                               [&](const auto& track) { return track && std::ranges::all_of(track->c, isPlayable); });
}

/// What the rule of power and mass does not look at.
bool FitsHull(const PlayerShipData& ship, const Catalogue& catalogue) {
    const ShipData* hull = catalogue.FindTemplate(ship.TemplateID);
    const std::vector<int>& loadout = ship.AssignedComponentIntegerIDs;
    // A loadout may be shorter than the list of slots but not longer, since the loop uses its
    // index for both.
    if (hull == nullptr || loadout.size() > hull->Fields.size()) {
        return false;
    }
    for (std::size_t slot = 0; slot < loadout.size(); ++slot) {
        const ShipComponentData* component = catalogue.FindComponent(loadout[slot]);
        // An id that the catalogue does not know is passed over here; a known component must match
        // the type of the slot with the same index.
        if (component != nullptr && component->FieldType != hull->Fields[slot].FieldTypes) {
            return false;
        }
    }
    const auto& tactics = catalogue.RangeValues;
    return std::ranges::find(tactics, ship.MovementTactic, &ShipRangeTactics::RangeTactic) != tactics.end();
}

Result<> CheckPlayer(const PlayerDataPublic* player) {
    const Catalogue& catalogue = *GameDataManager::Instance;
    const DataHolder& tables = PersistentData::Instance->DataHolder;
    if (player == nullptr) {
        return Error{"a player is missing"};
    }
    if (Result<> bounded = CheckBounded(*player); !bounded) {
        return bounded;
    }
    // With ten rows of experience, level 10 passes and level 11 fails.
    if (player->Level > std::ssize(tables.LevelExperience) ||
        player->PlayerShips.size() > tables.ShipSlotPrices.size()) {
        return Error{"a player has an unknown level or too many ships"};
    }
    if (!player->IsValid()) {
        return Error{"a fleet is empty, or breaks the rules of building"};
    }
    // Only now: `IsValid` turns a build that names its components, as old saves do, into the ids that are checked here.
    if (!std::ranges::all_of(player->PlayerShips, [&](const auto& ship) { return FitsHull(*ship, catalogue); })) {
        return Error{"a ship has an unknown hull or tactic, or components that its slots do not take"};
    }
    // Limits to either side of zero: a width of 5 allows x from -5 to 5. The height bounds both y
    // and z.
    const Vector3 board(catalogue.FleetGridWidth, catalogue.FleetGridHeight, catalogue.FleetGridHeight);
    std::set<std::string_view> placed;
    for (const ShipInFleetData& entry : player->PlayerFleeets.front()->ShipsList) {
        // `insert` reports false for an id that is already in the set. The views point into the
        // player's own strings, which outlive it.
        if (!placed.insert(entry.ShipDataUniqueID).second || !IsWithin(entry.LocalPosition, board)) {
            return Error{"a ship is placed twice, or off the board"};
        }
    }
    return {};
}

} // namespace

Result<> CheckChallenge(const ChallengeRequestData& terms) {
    if (terms.ResearchBudget <= 0 || terms.ShipsBudget <= 0) {
        return Error{"a budget is missing"};
    }
    return CheckPlayer(terms.ChallengePlayer.get());
}

Result<> CheckReplay(const BattleReplayRecorder& record, std::string_view recorderID) {
    for (const auto& side : {record.PlayerData, record.EnemyData}) {
        if (Result<> check = CheckPlayer(side.get()); !check) {
            return check;
        }
    }
    // The recorder has to be on the enemy side of the record. The loop above has turned away null
    // players, so the pointer can be followed.
    if (record.EnemyData->PlayfabID != recorderID) {
        return Error{"another player recorded it"};
    }
    if (!AreSane(record.md) || !AreSane(record.td) || !AreSane(record.hd) || !AreSane(record.fd)) {
        return Error{"a track is missing or holds an impossible figure"};
    }
    return {};
}

} // namespace Quorvex::ForeignRecords
