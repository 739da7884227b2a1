/*
 * Fights whole battles between seeded random fleets and checks that they end, that no ship's
 * numbers turn infinite or NaN, and that a seed gives the same fight again. Fight and FightAt
 * share one order of calls: open the arena, set frame rate and speed, reseed the engine's random
 * generator, add fleets, wait for the ships, begin. Fight returns a flat list of numbers for
 * comparing whole runs, while FightAt splits the outcome into winner, damage, time and defences,
 * so that a mismatch between two paces shows where it lies. A last battle is built by hand to
 * bring the whole component catalogue into play.
 */
#include "tests/support/ArenaTest.h"

#include "base/Random.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "engine/scene/StepSmoothing.h"
#include "engine/scene/World.h"
#include "ships/replay/BattleReplayRecorder.h"

namespace Quorvex {
namespace {

/// The random fleets of a seed, at one pace.
struct Battle {
    int Seed;
    float TimeScale;
    int FramesPerSecond;
};

class FleetBattles : public ArenaTest {
protected:
    /// Fights to the end, and gives the length in frames followed by every ship's health.
    std::vector<float> Fight(const Battle& battle) {
        constexpr int ShipsPerSide = 3;
        constexpr float LongestBattle = 600;
        OpenArena();
        Game().SetFrameRate(battle.FramesPerSecond);
        Engine::Time::SetScale(battle.TimeScale);
        // Must come before AddFleets, which draws from this same generator: the seed then settles
        // the line-up as well as later draws in the fight.
        Engine::Random() = Base::Random(static_cast<std::uint64_t>(battle.Seed));
        Arena().AddFleets(ShipsPerSide, Engine::Random());
        WaitForShips();
        Arena().Begin();

        // Element 0 counts the calls of isOver, and the healths follow it, so one vector
        // comparison covers both length and outcome.
        std::vector<float> outcome{0};
        const auto isOver = [&] {
            ++outcome.front();
            // An unsound ship also ends the wait, so that a battle gone wrong fails at once
            // instead of running to the time limit.
            return !std::ranges::all_of(Ship::All(), IsSound) || Arena().IsGameOver;
        };
        // The limit shrinks as the speed grows: 600 at scale 1, 600 / 4 = 150 at scale 4.
        EXPECT_TRUE(Game().TryWaitUntil(isOver, LongestBattle / battle.TimeScale));
        // The wait succeeds for an unsound ship too, so this second look tells a proper end from a
        // broken one.
        EXPECT_TRUE(std::ranges::all_of(Ship::All(), IsSound));
        // Shots land and wrecks break up after the end.
        Game().Wait(5 / battle.TimeScale);
        for (const ShipRoster::Entry& entry : Arena().AllShips) {
            outcome.push_back(entry.Health());
        }
        return outcome;
    }

    /// What a battle came to: who won, what each side's fire took from the other, when it ended, and every ship's
    /// defences.
    struct Result {
        // Stays -1 when neither side has a survivor.
        int Winner = -1;
        // Indexed by the side that dealt the damage: element 0 is what side 1 lost.
        std::array<float, 2> DamageDone{};
        float Seconds = 0;
        std::vector<float> Ships;

        bool operator==(const Result&) const = default;
    };

    /// How a battle is run: its frame rate, its speed, and whether it is drawn, so that what is shown moves
    /// smoothly between steps as in a window.
    struct Pace {
        int FramesPerSecond = 60;
        float TimeScale = 1;
        bool Drawn = false;
    };

    /// The battle of a seed at one pace, fought to its end and until the last shots have landed.
    Result FightAt(int seed, Pace pace) {
        constexpr int ShipsPerSide = 3;
        constexpr float LongestBattle = 300;
        // Counts as a drawer for as long as FightAt runs and signs off on leaving it, so that
        // smoothing does not carry over into the next battle. Not copyable, because a copy would
        // remove the same drawer twice.
        struct Drawing {
            explicit Drawing(bool on) : On(on) {
                if (On) {
                    Engine::StepSmoothing::AddDrawer();
                }
            }
            ~Drawing() {
                if (On) {
                    Engine::StepSmoothing::RemoveDrawer();
                }
            }
            Drawing(const Drawing&) = delete;
            Drawing& operator=(const Drawing&) = delete;
            bool On;
        } drawing(pace.Drawn);
        OpenArena();
        Game().SetFrameRate(pace.FramesPerSecond);
        Engine::Time::SetScale(pace.TimeScale);
        Engine::Random() = Base::Random(static_cast<std::uint64_t>(seed));
        Arena().AddFleets(ShipsPerSide, Engine::Random());
        WaitForShips();
        // Each ship's pools before the first shot, in roster order, so that index i below means
        // the same ship.
        std::vector<float> before;
        for (const ShipRoster::Entry& entry : Arena().AllShips) {
            before.push_back(entry.Ship->Health + entry.Ship->Armor + entry.Ship->Shields);
        }
        auto& record = PersistentData::Instance->BattleReplayRecorder;
        // Set before Begin, so that each battle has a recorder of its own and GameTime does not
        // continue from an earlier one. The name is a reference to the slot in PersistentData, not
        // a copy of the pointer.
        record = std::make_shared<BattleReplayRecorder>();
        Arena().Begin();
        EXPECT_TRUE(Game().TryWaitUntil([&] { return Arena().IsGameOver; }, LongestBattle / pace.TimeScale));
        Game().Wait(5 / pace.TimeScale);

        Result result{.Seconds = record->GameTime};
        for (int side = 0; side < 2; ++side) {
            if (Arena().Survivors(side) > 0) {
                result.Winner = side;
            }
        }
        for (int i = 0; i < Arena().AllShips.Count(); ++i) {
            const ShipRoster::Entry& entry = Arena().AllShips[i];
            const Ship* ship = entry.Ship.Get();
            // A ship that is gone has nothing left, so its whole starting pool counts as damage:
            // 300 before and no ship now adds 300.
            const float left = ship != nullptr ? ship->Health + ship->Armor + ship->Shields : 0;
            const int side = entry.Owner == Arena().Sides[0] ? 0 : 1;
            // Ships that joined during the fight, such as launched fighters, stand behind the
            // starting ones and have no earlier value to subtract from. They still appear in
            // Ships.
            if (static_cast<std::size_t>(i) < before.size()) {
                result.DamageDone[1 - side] += before[static_cast<std::size_t>(i)] - left;
            }
            result.Ships.push_back(entry.Health());
            // A lost ship adds one number and a surviving one four, so different losses also show
            // as different lengths.
            if (ship != nullptr) {
                result.Ships.insert(result.Ships.end(), {ship->Armor, ship->Shields, ship->MissileDefenceAmmo});
            }
        }
        return result;
    }

    static bool IsSound(const Ship* ship) {
        const Engine::Transform& transform = ship->GetTransform();
        // One check covers every term, since a NaN or an infinity in any of them leaves the sum
        // non-finite. The pointer must not be null.
        return std::isfinite(glm::length(transform.Position() + transform.Forward()) + ship->Health + ship->Armor +
                             ship->Shields + ship->MissileDefenceAmmo);
    }
};

TEST_F(FleetBattles, EndAtEveryPace) {
    constexpr int SeedsPerPace = 15;
    int seed = 0;
    for (const auto& [scale, rate] : {std::pair{1.0f, 60}, {1.0f, 20}, {4.0f, 60}, {4.0f, 20}}) {
        for (int round = 0; round < SeedsPerPace; ++round) {
            // The increment inside the message also picks the seed for Fight below, so the four
            // paces use seeds 1 to 60 without repeating one.
            SCOPED_TRACE(fmt::format("seed {} at scale {} and {} frames a second", ++seed, scale, rate));
            Fight({seed, scale, rate});
        }
    }
}

TEST_F(FleetBattles, OneSeedFightsOneBattleAtAnyFrameRate) {
    for (const int seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        const Result atSixty = FightAt(seed, {});
        EXPECT_NE(atSixty.Winner, -1);
        // Without this, two battles in which nobody fired would pass as equal.
        EXPECT_GT(atSixty.DamageDone[0] + atSixty.DamageDone[1], 0);
        // A window smooths what it shows between steps, which must not reach the fight, nor must the speed-up.
        for (const Pace pace :
             {Pace{.FramesPerSecond = 20}, Pace{.FramesPerSecond = 30}, Pace{.FramesPerSecond = 20, .Drawn = true},
              Pace{.FramesPerSecond = 30, .TimeScale = 3, .Drawn = true}}) {
            SCOPED_TRACE(fmt::format("{} frames a second at speed {}{}", pace.FramesPerSecond, pace.TimeScale,
                                     pace.Drawn ? ", drawn" : ""));
            const Result result = FightAt(seed, pace);
            // Compared exactly, without tolerance, although a frame covers 1/60 of a second in the
            // reference and 3/30 = 0.1 in the last pace.
            EXPECT_EQ(result.Winner, atSixty.Winner);
            EXPECT_EQ(result.DamageDone, atSixty.DamageDone);
            EXPECT_EQ(result.Seconds, atSixty.Seconds);
            EXPECT_EQ(result.Ships, atSixty.Ships);
        }
    }
}

TEST_F(FleetBattles, EveryComponentOfTheCatalogueTakesPart) {
    std::vector<const ShipComponentData*> waiting;
    for (const ShipComponentData& component : GameDataManager::Instance->ShipComponents) {
        waiting.push_back(&component);
    }
    const std::size_t all = waiting.size();
    // The cap ends the loop if some component fits no slot of this hull; the count of mounted
    // components then falls short.
    for (int ship = 0; !waiting.empty() && ship < 100; ++ship) {
        const std::shared_ptr<ShipData> build = Drive::Arena::Fit("Corsair");
        for (ShipData::ShipFieldData& slot : build->Fields) {
            // Takes the first waiting component of the slot's type. A slot with no match stays as
            // Fit left it.
            const auto fits = std::ranges::find(waiting, slot.FieldTypes, &ShipComponentData::FieldType);
            if (fits != waiting.end()) {
                slot.SetAssignedComponentData(*fits);
                waiting.erase(fits);
            }
        }
        Arena().Add(ship % 2, build, Engine::Random().InsideUnitSphere() * 12.0f);
    }
    WaitForShips();
    Arena().Begin();

    std::size_t mounted = 0;
    for (const ShipRoster::Entry& entry : Arena().AllShips) {
        mounted += entry.Ship->Components().size();
    }
    EXPECT_EQ(mounted, all);
    Game().Wait(40);
    EXPECT_TRUE(std::ranges::all_of(Ship::All(), IsSound));
}

TEST_F(FleetBattles, OneSeedGivesOneBattle) {
    const auto fightInNewRun = [this](int seed) {
        // Starts from a new run, so that nothing left by the previous fight can influence the
        // next.
        Game().Restart();
        return Fight({seed, 4, 60});
    };
    const std::vector<float> first = fightInNewRun(7);
    EXPECT_EQ(fightInNewRun(7), first);
    // Guards the comparison above: an outcome that ignored the seed would pass it too.
    EXPECT_NE(fightInNewRun(8), first);
}

} // namespace
} // namespace Quorvex
