/*
 * Plays battles to their end and checks who wins, when the end is declared, what is paid and what
 * is stored. Tests about the outcome use Refereed, which records each ending, while tests about
 * pay, scores and panels run a regular mode up to the result. Fleets are mostly unarmed, so ships
 * die when a test destroys them and the timing stays in its hands. Settings such as the battle
 * time are changed before the fight starts. Where requests to the backend matter, the test slows
 * or drains them before it looks at the records.
 */
#include "battle/flow/WorldBounds.h"
#include "battle/modes/BattleArenaSceneManager.h"
#include "battle/modes/BattleMissionSceneManager.h"
#include "battle/modes/BattleRewards.h"
#include "battle/modes/BattleSingleSceneManager.h"
#include "battle/results/BattleResultsScreen.h"
#include "battle/results/FinishPanels.h"
#include "core/ui/Kit.h"
#include "data/GameDataManager.h"
#include "data/PrefsManager.h"
#include "data/records/JournyData.h"
#include "protocol/SocialRequests.h"
#include "tests/support/BattleTest.h"

#include <set>

namespace Quorvex {
namespace {

/// A battle that only notes how it ended.
class Refereed : public BattleFleetSceneManager {
public:
    // An empty side means a draw and has to be tested before asking whether the side is the local
    // one. The call then names BattleSceneManager and not the direct base, so nothing that
    // BattleFleetSceneManager may add to an ending runs.
    void GameOver(Side winningPlayer) override {
        Endings.emplace_back(!winningPlayer ? "draw" : IsLocalSide(winningPlayer) ? "won" : "lost");
        BattleSceneManager::GameOver(winningPlayer);
    }

    // Each call adds an entry, so a battle that ends twice differs from the one-element list that
    // Once builds.
    std::vector<std::string> Endings;
};

class BattleFlow : public BattleTest {
protected:
    /// Waits long enough for a second ending to show up.
    std::vector<std::string> Endings() {
        AwaitGameOver();
        // Longer than the two seconds between an elimination and its verdict.
        Game().Wait(2.5f);
        return BattleSceneManager::Instance.As<Refereed>()->Endings;
    }

    static std::vector<std::string> Once(std::string ending) { return {std::move(ending)}; }

    // The text passes through a script variable: capture stores it, echo prints it, and everything
    // from the first line break on is cut off.
    std::string Shown(const std::string& name) {
        const std::string line = Play("capture Shown " + name + "\necho ${Shown}");
        return line.substr(0, line.find('\n'));
    }
};

TEST_F(BattleFlow, PlacesAndNumbersTheFleetsAndKeepsTheOpponentsHeights) {
    Drive::StagedBattle::Launch(BattleSceneManager::TemplateOf<BattleFleetSceneManager>(), Unarmed(2), Unarmed(3));
    // These edits come after the launch but before the wait, in time for the ships to be placed
    // from them.
    auto& entries = Data().EnemyData->PlayerFleeets[0]->ShipsList;
    entries[0].LocalPosition = {2, 1, 0.25f};
    // An entry whose ship cannot be found is skipped, which leaves two own ships and two
    // opponents, four in all.
    entries[2].ShipDataUniqueID = "sold";
    Play("wait-for BattleButton");

    // Stored positions keep the height in z while the scene has it in y, so (2, 1, 0.25) is
    // expected at (2, 0.25, 1) relative to the spawn point.
    EXPECT_LT(glm::distance(Enemy().GetTransform().Position(), Battle().SpawnPoints[1]->TransformPoint({2, 0.25f, 1})),
              1e-3f);
    EXPECT_LT(Enemy().GetTransform().Forward().z, -0.99f);
    // The opponent's ship without a set height was given one, while the player's own stays at
    // zero.
    EXPECT_NE(entries[1].LocalPosition.z, 0.0f);
    EXPECT_EQ(Records().PlayerDataPublic->PlayerFleeets[0]->ShipsList[0].LocalPosition.z, 0.0f);
    EXPECT_EQ(Battle().AllShips.Count(), 4);
    // Numbers run on across both fleets: the player's ships take 1 and 2, the opponents 3 and 4.
    EXPECT_EQ(Enemy(1).BattleID, 4);

    const Vector3 corner = Battle().Space().Max;
    // The corner itself still counts as inside, so the limit is inclusive.
    EXPECT_FALSE(WorldBounds::Instance->IsPointOutOfBounds(corner));
    EXPECT_TRUE(WorldBounds::Instance->IsPointOutOfBounds(corner + Vector3(0, 0.01f, 0)));

    // Dropping the copy in memory ensures that the checks below see what was loaded from the
    // cache.
    Data().WorldLevelData.reset();
    ASSERT_TRUE(Data().GetSavedWorldData(PersistentData::WorldCacheName));
    EXPECT_EQ(Data().WorldLevelData->WorldID, "World0");
    EXPECT_TRUE(Data().WorldLevelData->SavedWorld);
    EXPECT_EQ(Data().WorldLevelData->PlayerDataPublic->PlayerName, Data().EnemyData->PlayerName);
}

TEST_F(BattleFlow, TheStateTwoSecondsAfterAnEliminationDecides) {
    // A ship lost 1.8 seconds after the enemy still falls within the delay and makes it a draw. At
    // 2.2 seconds the win has already been declared.
    const std::pair<float, const char*> cases[] = {{1.8f, "draw"}, {2.2f, "won"}};
    for (const auto& [ownShipLasts, ending] : cases) {
        Fight<Refereed>();
        Ship& own = Own();
        Enemy().DestroyShip();
        Game().Wait(ownShipLasts);
        own.DestroyShip();
        EXPECT_EQ(Endings(), Once(ending));
    }
}

TEST_F(BattleFlow, FightersKeepNoSideAliveButCountAsDestroyedShips) {
    Fight<Refereed>(Unarmed(2), {Drive::Arena::Fit("Aviary", {"Gunship Bay III", "Rocket Thruster"})});
    // Two own ships, the carrier and two fighters make five.
    Game().WaitUntil([] { return Battle().AllShips.Count() >= 5; }, "two fighters");
    // Index 3 is the first entry after the three ships of the fleets, hence a fighter. The other
    // fighter is still flying when its carrier dies, and the battle is won all the same.
    Battle().AllShips[3].Ship->DestroyShip();
    Own().DestroyShip();
    Enemy().DestroyShip();
    EXPECT_EQ(Endings(), Once("won"));
    Drain();
    // The fighter and the carrier count, the player's own loss does not.
    EXPECT_EQ(Records().GetStat(StatisticsClass::ShipsDestroyed), 2);
}

TEST_F(BattleFlow, ATimeOutGoesToTheHealthierSideAndATieToThePlayer) {
    Data().DataHolder.BattleTime = 2;
    // After the overkill the player's side has one ship left, whose health is weighed against the
    // enemy's sum of 50 + 50. 99 loses, 100 is a tie and goes to the player, and 101 wins
    // outright.
    const std::pair<float, const char*> cases[] = {{99.0f, "lost"}, {100.0f, "won"}, {101.0f, "won"}};
    for (const auto& [ownHealth, ending] : cases) {
        Fight<Refereed>(Unarmed(2), Unarmed(2));
        const DamageData overkill{.Type = Stats::BallisticDps, .BulletDamage = 1e5f};
        Own().TakeDamage({&overkill, 1}, {}, nullptr);
        Own().Health = ownHealth;
        Enemy(0).Health = Enemy(1).Health = 50.0f;
        EXPECT_EQ(Endings(), Once(ending)) << ownHealth;
        EXPECT_EQ(Shown("TimerText"), "00:01");
    }
}

TEST_F(BattleFlow, ATimeOutDuringTheDelayEndsTheBattleOnlyOnce) {
    // The clock runs out after one second, in the middle of the two-second delay that follows the
    // ship's destruction. Both paths want to end the battle, but just one ending may be recorded.
    Data().DataHolder.BattleTime = 1;
    Fight<Refereed>();
    Own().DestroyShip();
    EXPECT_EQ(Endings(), Once("lost"));
}

TEST_F(BattleFlow, OneSeedEndsAlikeAtAnyFrameRate) {
    // Fights in the real scene, from the begin button through its clock and its delayed end, to the result.
    struct Ending {
        std::vector<std::string> Endings;
        std::vector<float> Ships;
        // Floats are compared exactly, without a tolerance, so a tiny drift between frame rates
        // fails the test.
        bool operator==(const Ending&) const = default;
    };
    // Each in a run of its own, since a run's earlier battles may change how a seed's battle goes.
    const auto fightAt = [this](int seed, int framesPerSecond) {
        Game().Restart();
        StartOnline();
        // Short enough that some run out of time, so that the clock and the healths it weighs count as well.
        Data().DataHolder.BattleTime = 25;
        Game().SetFrameRate(framesPerSecond);
        // The fits come from a generator of their own, and both fleets draw from it in turn. The
        // engine's generator is seeded separately, after the builds are chosen and right before
        // the fight.
        Base::Random fits(static_cast<std::uint64_t>(seed));
        Builds own;
        Builds enemy;
        for (int i = 0; i < 3; ++i) {
            own.push_back(Drive::Arena::FitAtRandom(fits));
            enemy.push_back(Drive::Arena::FitAtRandom(fits));
        }
        Engine::Random() = Base::Random(static_cast<std::uint64_t>(seed));
        Fight<Refereed>(own, enemy);
        Ending ending{.Endings = Endings()};
        // The shots in flight land after the end.
        Game().Wait(5);
        for (const ShipRoster::Entry& entry : Battle().AllShips) {
            // The entry outlives its ship and still reports a health. A lost ship adds one number
            // and a surviving one four, so the length of the list also depends on who is left.
            const Ship* ship = entry.Ship.Get();
            ending.Ships.push_back(entry.Health());
            if (ship != nullptr) {
                ending.Ships.insert(ending.Ships.end(), {ship->Armor, ship->Shields, ship->MissileDefenceAmmo});
            }
        }
        return ending;
    };
    std::set<std::string> endings;
    for (const int seed : {1, 2, 3, 4}) {
        const Ending atSixty = fightAt(seed, 60);
        ASSERT_EQ(atSixty.Endings.size(), 1U);
        endings.insert(atSixty.Endings.front());
        for (const int rate : {20, 30}) {
            const Ending ending = fightAt(seed, rate);
            EXPECT_EQ(ending, atSixty) << fmt::format("seed {} at {} frames a second: {} {} against {} {}", seed, rate,
                                                      fmt::join(ending.Endings, " "), fmt::join(ending.Ships, " "),
                                                      fmt::join(atSixty.Endings, " "), fmt::join(atSixty.Ships, " "));
        }
    }
    // If every seed ended the same way, the comparisons above would say little about how the
    // outcome is decided.
    EXPECT_GT(endings.size(), 1U) << "every seed ended alike";
}

TEST_F(BattleFlow, AProgressWinIsPaidBeforeTheWayBackOpens) {
    Player().ProgressLevel = 49;
    Save();
    const PlayerData before = Player();
    // Worked out beforehand with the level the battle is fought at, because the win raises it to
    // 50.
    const AllRewardsData pay = BattleRewards::ProgressWon(Data().DataHolder, 49, 1);
    Fight();
    // The delay opens a gap in which the victory panel is already up while the payment is still
    // under way. The script uses it to check that the return button is missing.
    Backend().Slow(0.3f);
    Enemy().DestroyShip();
    Play("wait-for VictoryPanel\nexpect-no ReturnButton");
    AwaitResult();

    EXPECT_EQ(Shown("CoinReward"), std::to_string(pay.Coins));
    Play(fmt::format("expect-text \"GET  {}\"\nexpect-texts-fit",
                     pay.Coins * Data().DataHolder.RewardVideoCoinMultiplyer));
    // Read from storage and not from memory, so a reward that was shown but not saved would be
    // noticed.
    const auto stored = Stored<PlayerData>("PlayerData");
    EXPECT_EQ(stored.ProgressLevel, 50);
    EXPECT_EQ(stored.Coins, before.Coins + pay.Coins);
    EXPECT_EQ(stored.Crystals, before.Crystals + pay.Crystals);
    EXPECT_EQ(stored.Experience, before.Experience + pay.Experience);
    EXPECT_EQ(PrefsManager::GetConsecutiveWins(), 1);
    EXPECT_TRUE(PrefsManager::GetProgressRewardFlag());
    EXPECT_TRUE(PrefsManager::GetArenaRewardGranted());
}

TEST_F(BattleFlow, ADrawIsShownAndPaidAsADefeatAndEndsTheStreak) {
    // Starting from a streak of four makes the reset to zero visible.
    GameDataManager::Instance->ConsecutiveWins = 4;
    const int coins = Player().Coins;
    Fight();
    Enemy().DestroyShip();
    // Both ships are lost without a frame in between, well within the delay, which makes it a
    // draw.
    Own().DestroyShip();
    AwaitResult();
    Play("wait-for DefeatPanel 0");
    EXPECT_EQ(Player().Coins, coins + BattleRewards::ProgressLost(Data().DataHolder, 0, 1).Coins);
    EXPECT_EQ(Player().ProgressLevel, 0);
    EXPECT_EQ(GameDataManager::Instance->ConsecutiveWins, 0);
}

TEST_F(BattleFlow, ArenaScoresAreSentEvenIfThePlayerLeavesAtOnce) {
    Records().PlayerDataPublic->PlayfabID = Client().MyPlayFabID;
    const auto scoreOf = [this](const std::string& id) {
        const Engine::Completion<std::vector<Protocol::LeaderboardEntry>> top;
        Client().GetLeaderboardPlayfab([top](const auto& result) { top(result.Leaderboard); });
        const auto entries = Finish(top.GetTask());
        // An empty id asks for the top entry. Any other id has to be on the board, since the
        // search result is dereferenced directly.
        return id.empty() ? entries.at(0) : *std::ranges::find(entries, id, &Protocol::LeaderboardEntry::PlayFabId);
    };
    const Protocol::LeaderboardEntry opponent = scoreOf({});
    Finish(Client().InitializeArenaBattle(opponent.PlayFabId, {}));
    Fight<BattleArenaSceneManager>();
    Data().EnemyData->PlayfabID = opponent.PlayFabId;
    // With slow answers, the requests are still on their way when the scene is left.
    Backend().Slow(0.2f);
    Enemy().DestroyShip();
    Play("wait-for VictoryPanel");
    EXPECT_EQ(Shown("ArenaScoreReward"), "8");
    Engine::Scenes::Get().Register("Elsewhere", [] {});
    Engine::Scenes::Get().LoadNow("Elsewhere");
    // Replacing the opponent's data while requests are pending shows that the score change still
    // reaches the player who was fought.
    Data().EnemyData = Data().GetBot();
    Drain();

    EXPECT_EQ(scoreOf(opponent.PlayFabId).StatValue, opponent.StatValue - 1);
    EXPECT_EQ(scoreOf(Client().MyPlayFabID).StatValue, 8);
    EXPECT_EQ(Records().GetStat(StatisticsClass::Victories), 1);
}

TEST_F(BattleFlow, OnlyAWonMissionPaysAndAdvancesItsJourney) {
    // Journey and mission are set on the template before the fights, and both battles below use
    // them. The single reward tier starts at zero and pays 70 coins.
    auto& mode = BattleSceneManager::TemplateOf<BattleMissionSceneManager>();
    mode.JournyData = std::make_shared<JournyData>(JournyData{.Name = "Rim"});
    mode.MissionData = std::make_shared<MissionData>();
    Data().DataHolder.MissionRewardTiers = {{0, {std::make_shared<CoinReward>(70)}}};
    const int coins = Player().Coins;

    Fight<BattleMissionSceneManager>();
    Own().DestroyShip();
    AwaitResult();
    Play("expect-no AdvertCoinsButton");
    // The lost attempt comes first, so a payment or an advance made by mistake would show before
    // the win changes the same values.
    EXPECT_EQ(Player().Coins, coins);
    EXPECT_TRUE(Records().JourneySaveDatas.empty());

    Fight<BattleMissionSceneManager>();
    Enemy().DestroyShip();
    AwaitResult();
    EXPECT_EQ(Player().Coins, coins + 70);
    ASSERT_EQ(Records().JourneySaveDatas.size(), 1u);
    EXPECT_EQ(Records().JourneySaveDatas[0].ElementsCompleted, 1);
}

TEST_F(BattleFlow, TheLevelBarFillsOnceForEachLevelGainedAndStopsAtTheTop) {
    Fight();
    // Five frames a second give coarse steps of 0.2 seconds, in which an animation could easily
    // run past a level's end.
    Game().SetFrameRate(5);
    Data().DataHolder.LevelExperience = {{.Experience = 0}, {.Experience = 100}, {.Experience = 200}};
    VictoryPanel::Instance->SetData(*Data().EnemyData, 900, 80, 0);
    // The waits add up to 1.5, 2.5, 11, 13 and 25 seconds. Level 3 is the last one in the table,
    // so the final long wait must not move the number on.
    const std::pair<float, const char*> steps[] = {{1.5f, "1"}, {1.0f, "2"}, {8.5f, "2"}, {2.0f, "3"}, {12.0f, "3"}};
    for (const auto& [seconds, level] : steps) {
        Game().Wait(seconds);
        EXPECT_EQ(Shown("LevelText"), level);
    }
}

TEST_F(BattleFlow, StoredResultsPayAndShowTheFirstThreeAndAreAllForgotten) {
    BattleResultsScreen& screen = BattleResultsScreen::Build(Kit::Screen("Results").GetObject());
    screen.Open();
    Play("expect-no CollectButton");

    const int coins = Player().Coins;
    for (int i = 0; i < 5; ++i) {
        // Powers of two make the sum tell which results were paid: the first three give 1 + 2 + 4
        // = 7, and the remaining 8 and 16 are not credited although their entries are removed too.
        Data().BattleResults.push_back({.BattleResult = static_cast<BattleResult>(i % 3), .Coins = 1 << i});
    }
    screen.Open();
    Play(R"(wait-text Victory
            tap CollectButton
            wait-text Draw
            expect-no-text Victory
            tap CollectButton
            wait-text Defeat
            tap CollectButton
            expect-no CollectButton)");
    Drain();
    EXPECT_EQ(Player().Coins, coins + 7);
    EXPECT_TRUE(Data().BattleResults.empty());
}

using IdleBattle = GameTest;

TEST_F(IdleBattle, NeitherEndsNorLeavesItsScene) {
    StartEmpty();
    BattleSceneManager& battle = Engine::Object::Create("Battle").Add<BattleSingleSceneManager>();
    // A reference that can be tested afterwards, which shows whether ending or leaving destroyed
    // the manager together with its scene.
    const Engine::Ref<BattleSceneManager> alive = battle;
    battle.InstantiateWorld();
    battle.GameOver({});
    battle.ReturnToMainScreen();
    Game().Wait(1.0f);
    ASSERT_TRUE(alive);
    EXPECT_FALSE(battle.IsGameOver);
}

} // namespace
} // namespace Quorvex
