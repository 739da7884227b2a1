#include "tests/support/ArenaTest.h"

#include "base/Random.h"
#include "data/GameDataManager.h"
#include "engine/scene/World.h"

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
        Engine::Random() = Base::Random(static_cast<std::uint64_t>(battle.Seed));
        Arena().AddFleets(ShipsPerSide, Engine::Random());
        WaitForShips();
        Arena().Begin();

        std::vector<float> outcome{0};
        const auto isOver = [&] {
            ++outcome.front();
            return !std::ranges::all_of(Ship::All(), IsSound) || Arena().IsGameOver;
        };
        EXPECT_TRUE(Game().TryWaitUntil(isOver, LongestBattle / battle.TimeScale));
        EXPECT_TRUE(std::ranges::all_of(Ship::All(), IsSound));
        // Shots land and wrecks break up after the end.
        Game().Wait(5 / battle.TimeScale);
        for (const ShipRoster::Entry& entry : Arena().AllShips) {
            outcome.push_back(entry.Health());
        }
        return outcome;
    }

    static bool IsSound(const Ship* ship) {
        const Engine::Transform& transform = ship->GetTransform();
        return std::isfinite(glm::length(transform.Position() + transform.Forward()) + ship->Health + ship->Armor +
                             ship->Shields + ship->MissileDefenceAmmo);
    }
};

TEST_F(FleetBattles, EndAtEveryPace) {
    constexpr int SeedsPerPace = 15;
    int seed = 0;
    for (const auto& [scale, rate] : {std::pair{1.0f, 60}, {1.0f, 20}, {4.0f, 60}, {4.0f, 20}}) {
        for (int round = 0; round < SeedsPerPace; ++round) {
            SCOPED_TRACE(fmt::format("seed {} at scale {} and {} frames a second", ++seed, scale, rate));
            Fight({seed, scale, rate});
        }
    }
}

TEST_F(FleetBattles, EveryComponentOfTheCatalogueTakesPart) {
    std::vector<const ShipComponentData*> waiting;
    for (const ShipComponentData& component : GameDataManager::Instance->ShipComponents) {
        waiting.push_back(&component);
    }
    const std::size_t all = waiting.size();
    for (int ship = 0; !waiting.empty() && ship < 100; ++ship) {
        const std::shared_ptr<ShipData> build = Drive::Arena::Fit("Corsair");
        for (ShipData::ShipFieldData& slot : build->Fields) {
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
        Game().Restart();
        return Fight({seed, 4, 60});
    };
    const std::vector<float> first = fightInNewRun(7);
    EXPECT_EQ(fightInNewRun(7), first);
    EXPECT_NE(fightInNewRun(8), first);
}

} // namespace
} // namespace Quorvex
