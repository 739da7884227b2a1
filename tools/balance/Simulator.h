#pragma once

#include "base/Files.h"
#include "base/Random.h"
#include "tools/drive/DrivenGame.h"

namespace Quorvex {
struct JournyData;
struct MissionData;
struct PlayerDataPublic;
} // namespace Quorvex

namespace Quorvex::Balance {

struct Outcome {
    /// By the first side. A draw is no win.
    bool Won = false;
    bool TimedOut = false;
    /// From the begin button to the game over.
    float Seconds = 0;
};

/// The real game, undrawn, on an embedded backend in a temporary folder. Battles are progress battles in the real
/// scene, so the game itself places the ships, names the winner and pays the player.
class Simulator {
public:
    using Side = std::shared_ptr<PlayerDataPublic>;

    Simulator(std::uint64_t seed, int framesPerSecond);

    /// Replaces the player by a new one, with the starter ships and no win streak.
    void NewPlayer();
    /// Stores the player's records, and returns when the rewards are in them.
    Outcome Fight(Side own, Side enemy);
    /// The mission in its own star system, against its stored fleet. A win pays and moves the journey on.
    Outcome FightMission(const std::shared_ptr<const JournyData>& journey,
                         const std::shared_ptr<const MissionData>& mission);

private:
    void Save();
    /// Launches the battle that `PersistentData` describes, and plays it to its end.
    Outcome Play(const std::function<bool()>& won);

    Base::Files::TemporaryFolder _folder;
    Drive::DrivenGame _game;
    /// One for what follows each battle.
    Base::Random _seeds;
    std::optional<float> _endedAt;
};

} // namespace Quorvex::Balance
