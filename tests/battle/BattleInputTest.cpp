#include "battle/results/FinishPanels.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/StepSmoothing.h"
#include "tests/support/BattleTest.h"
#include "tools/drive/Failure.h"
#include "tools/drive/Sight.h"

namespace Quorvex {
namespace {

using Drive::Arena;
using Engine::Time;
namespace Feed = Engine::InputFeed;

/// The steps that the run has taken.
int StepsTaken() {
    return static_cast<int>(std::lround(Time::StepNow() / Time::PhysicsDelta));
}

/// Notes, in the steps from `Begun` on, where every ship of the battle goes, and after how many steps the battle is
/// first seen to be over.
class BattleWatch : public Engine::Component {
public:
    static constexpr int StepsBetweenPlaces = 25;

    int Begun = 0;
    std::optional<int> EndedAfter;
    /// The coordinates of each ship in turn.
    std::vector<float> Places;

private:
    void OnPhysicsStep() override {
        const BattleSceneManager* battle = BattleSceneManager::Instance.Get();
        const int steps = StepsTaken() - Begun;
        if (EndedAfter || battle == nullptr || steps < 0) {
            return;
        }
        if (battle->IsGameOver) {
            EndedAfter = steps;
        } else if (steps % StepsBetweenPlaces != 0) {
            return;
        }
        for (const ShipRoster::Entry& entry : battle->AllShips) {
            const Vector3 place = entry.Ship ? entry.Ship->GetTransform().Position() : Vector3();
            Places.insert(Places.end(), {place.x, place.y, place.z});
        }
    }
};

/// Plays the player's controls at one frame rate, each at the step, counted from the start, at which it is to act. A
/// control is let go of, or taken hold of, in the last frame before that step, however far into the wait for the step
/// that frame falls.
class Timeline {
public:
    Timeline(Drive::DrivenGame& game, int framesPerSecond)
        : _game(game), _framesPerSecond(framesPerSecond), _start(StepsTaken()) {}

    void Tap(int step, std::string_view target) {
        constexpr int PressAhead = 15;
        while (Now() < step - PressAhead) {
            _game.Step();
        }
        Feed::MouseMove(Reach(target));
        Feed::MouseButton(true);
        _game.Step();
        RunUntilJustBefore(step);
        Let();
    }

    /// Holds the pointer `offset` pixels away from where a press on the target lands, from step `from` to `until`.
    void Hold(int from, int until, std::string_view target, Vector2 offset) {
        RunUntilJustBefore(from);
        Feed::MouseMove(Reach(target) + offset);
        Feed::MouseButton(true);
        _game.Step();
        RunUntilJustBefore(until);
        Let();
    }

private:
    int Now() const { return StepsTaken() - _start; }

    /// Runs frames until the next one takes the step first.
    void RunUntilJustBefore(int step) {
        while (!(Now() == step - 1 && NextFrameSteps())) {
            if (Now() >= step) {
                throw Drive::Failure("no frame at {} a second begins with step {}", _framesPerSecond, step);
            }
            _game.Step();
        }
    }

    void Let() {
        Feed::MouseButton(false);
        _game.Step();
        Feed::MouseLeave();
    }

    /// Frames run ahead of the steps by a hair, so that one that ends where a step does takes it.
    bool NextFrameSteps() const {
        constexpr float Hair = 1e-4f;
        const float frame = std::min(1.0f / static_cast<float>(_framesPerSecond), 1.0f / 3.0f) * Time::Scale();
        return Time::StepNow() + Time::PhysicsDelta <= Time::Now() + frame + Hair;
    }

    static Vector2 Reach(std::string_view target) {
        const Base::Result<Vector2> point = Drive::Sight::Reach(target);
        if (!point) {
            throw Drive::Failure("{}", point.Message());
        }
        return *point;
    }

    Drive::DrivenGame& _game;
    int _framesPerSecond;
    int _start;
};

class BattleInput : public BattleTest {
protected:
    static constexpr int LastTap = 760;

    /// What the battle came to: its result, what each side's fire took from the other, its length in steps, every
    /// ship's pools at the end, and where the ships went.
    struct Outcome {
        std::string Result;
        std::array<float, 2> DamageDone{};
        int Steps = 0;
        std::vector<float> Pools;
        std::vector<float> Places;

        bool operator==(const Outcome&) const = default;
    };

    /// The same taps and holds at one frame rate, in a battle that is drawn as in a window, so that what is shown
    /// stands part of the way through the last step. The frames of the lead-in shift where the frames fall between
    /// the steps.
    Outcome PlayAt(int framesPerSecond, int leadInFrames) {
        Engine::StepSmoothing::AddDrawer();
        struct Undraw {
            Undraw() = default;
            Undraw(const Undraw&) = delete;
            Undraw& operator=(const Undraw&) = delete;
            ~Undraw() { Engine::StepSmoothing::RemoveDrawer(); }
        } undraw;
        constexpr int Seed = 11;
        constexpr int BattleSeconds = 90;
        // Before the begin button nothing moves.
        constexpr int Begin = 21;
        if (BattleSceneManager::Instance) {
            // A new player in a new run, whom no earlier battle has paid or levelled.
            StartOnline();
        }
        Game().Step(leadInFrames);
        Game().SetFrameRate(framesPerSecond);
        Data().DataHolder.BattleTime = BattleSeconds;
        Engine::Random() = Base::Random(Seed);
        Drive::StagedBattle::Builds own = Drive::StagedBattle::MixedFleet(1);
        own.insert(own.begin(),
                   Arena::Fit("Kestrel", {"Autocannon", "Autocannon", "Fusion Reactor V", "Teleport Drive"}));
        Drive::StagedBattle::Launch(BattleSceneManager::TemplateOf<BattleFleetSceneManager>(), own,
                                    Drive::StagedBattle::MixedFleet(2));
        Play("wait-for BattleButton");
        BattleWatch& watch = Engine::Object::Create("BattleWatch").Add<BattleWatch>();
        std::vector<float> before;
        for (const ShipRoster::Entry& entry : Battle().AllShips) {
            before.push_back(entry.Ship->Health + entry.Ship->Armor + entry.Ship->Shields);
        }

        // The first ship is flown: the stick is held up and to the right, then down and to the left. Its first
        // action fires both cannons, and its second jumps behind an enemy.
        Timeline timeline(Game(), framesPerSecond);
        watch.Begun = StepsTaken() + Begin;
        timeline.Tap(Begin, "BattleButton");
        timeline.Tap(Begin + 40, "PlayerShips/ShipCard");
        timeline.Tap(Begin + 80, "FullControlButton");
        timeline.Hold(Begin + 120, Begin + 270, "Joystick", {60, 25});
        timeline.Tap(Begin + 300, "SpecialAction#1");
        timeline.Tap(Begin + 360, "SpecialAction#2");
        EXPECT_TRUE(Own().Unhittable);
        timeline.Tap(Begin + 420, "TargetCard#1");
        EXPECT_EQ(Own().Target.Get(), &Enemy());
        timeline.Hold(Begin + 460, Begin + 560, "Joystick", {-50, -40});
        timeline.Tap(Begin + 600, "SpecialAction#1");
        timeline.Tap(Begin + 700, "ExitFullControlButton");
        EXPECT_TRUE(Own().AutoBattle);
        timeline.Tap(Begin + LastTap, "FastForwardButton");
        EXPECT_EQ(Time::Scale(), 2.0f);
        Game().WaitUntil([] { return Battle().IsGameOver; }, "the game over", 2.0f * BattleSeconds);
        // Shots land after the end.
        Game().Wait(5);

        Outcome outcome{.Steps = watch.EndedAfter.value_or(-1), .Places = watch.Places};
        outcome.Result = VictoryPanel::Instance->GetObject().IsActive()  ? "victory"
                         : DefeatPanel::Instance->GetObject().IsActive() ? "defeat"
                                                                         : "draw";
        for (int i = 0; i < Battle().AllShips.Count(); ++i) {
            const ShipRoster::Entry& entry = Battle().AllShips[i];
            const Ship* ship = entry.Ship.Get();
            const float left = ship != nullptr ? ship->Health + ship->Armor + ship->Shields : 0;
            if (static_cast<std::size_t>(i) < before.size()) {
                outcome.DamageDone[entry.Owner == Data().BattlePlayerData ? 1 : 0] +=
                    before[static_cast<std::size_t>(i)] - left;
            }
            outcome.Pools.push_back(left);
        }
        AwaitResult();
        return outcome;
    }
};

TEST_F(BattleInput, OneTimelineOfTapsAndHoldsFightsOneBattleAtAnyFrameRate) {
    const Outcome atSixty = PlayAt(60, 0);
    EXPECT_GT(atSixty.Steps, LastTap);
    EXPECT_GT(atSixty.DamageDone[0], 0);
    EXPECT_GT(atSixty.DamageDone[1], 0);
    for (const auto& [rate, leadIn] : {std::pair{20, 1}, {30, 2}, {60, 3}}) {
        SCOPED_TRACE(fmt::format("{} frames a second after {} frames", rate, leadIn));
        const Outcome outcome = PlayAt(rate, leadIn);
        EXPECT_EQ(outcome.Result, atSixty.Result);
        EXPECT_EQ(outcome.DamageDone, atSixty.DamageDone);
        EXPECT_EQ(outcome.Steps, atSixty.Steps);
        EXPECT_EQ(outcome.Pools, atSixty.Pools);
        EXPECT_EQ(outcome.Places, atSixty.Places);
    }
}

} // namespace
} // namespace Quorvex
