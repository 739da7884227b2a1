#pragma once

#include "base/JsonFields.h"

#include <string>
#include <vector>

// What a replay file holds of each ship. The short names are those of the file; `t` is always the replay clock.
namespace Quorvex {

enum class BattleReplayState { None, Record, Replay };

struct PositionData {
    Vector3 p;
    float t = 0;

    JSON_FIELDS(p, t)
};

struct TurretInstruction {
    float t = 0;
    /// The target's `BattleID`; -1 lets the turret choose.
    int s = 0;

    JSON_FIELDS(t, s)
};

/// Health, shields, armour and point defence.
struct HealthChangeInstruction {
    float t = 0;
    int h = 0;
    int s = 0;
    int a = 0;
    int m = 0;

    JSON_FIELDS(t, h, s, a, m)
};

/// Where a jump ends, and which way the ship faces there.
struct JumpPoint {
    Vector3 position;
    Vector3 direction;

    JSON_FIELDS(position, direction)
};

struct FTLInstruction {
    float t = 0;
    JumpPoint p;

    JSON_FIELDS(t, p)
};

/// Whose track it is, and its samples in the order of their times.
template <class Id, class Sample>
struct Track {
    Id i{};
    std::vector<Sample> c;

    JSON_FIELDS(i, c)
};

// A ship's tracks go by its `PlayerShipID`, a component's by `ShipComponent::TrackID`.
using ShipMovementData = Track<std::string, PositionData>;
using HealthData = Track<std::string, HealthChangeInstruction>;
using TurretData = Track<int, TurretInstruction>;
using FTLData = Track<int, FTLInstruction>;

} // namespace Quorvex
