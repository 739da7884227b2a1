/*
 * Stages battles between the player and a friend, and checks that a replay of the uploaded record
 * ends as the recorded battle did. A test first fights as the recorder, then fetches the upload as
 * the challenger, unpacks it and plays it in the same game with the sides swapped, so a recorder's
 * victory has to come out as a defeat. Both battles go through the same shared data and survivor
 * count, which the second one overwrites. The last test fights no battle and feeds spoiled records
 * straight to the unpacker.
 */
#include "base/Gzip.h"
#include "base/Random.h"
#include "battle/modes/BattleChallengeSceneManager.h"
#include "battle/replay/ForeignRecords.h"
#include "battle/results/FinishPanels.h"
#include "platform/DataFolder.h"
#include "tests/support/FriendsTest.h"

#include <climits>

namespace Quorvex {
namespace {

class Replays : public FriendsTest {
protected:
    using Side = BattleSceneManager::Side;

    /// A carrier that jumps, and escorts that the seed picks.
    static Drive::StagedBattle::Builds DrawFleet(Base::Random& random) {
        const std::array weapons{"Autocannon II", "Railgun", "Pulse Laser II", "Beam Lance", "Torpedo Tube"};
        const std::array defences{"Armor Plating", "Nanite Hull", "Bubble Shield", "Guard Gun"};
        const std::array drives{"Fission Drive", "Ion Drive", "Warp Drive", "Teleport Drive"};
        // The braced list evaluates its draws from left to right, so a seed yields the same fit
        // with any compiler. As plain function arguments their order would be open.
        const auto fit = [&](const char* hull, const char* engine, const char* extra) {
            return Drive::Arena::Fit(hull, {random.Pick(weapons), random.Pick(weapons), random.Pick(defences),
                                            "Fusion Reactor V", engine, extra});
        };
        Drive::StagedBattle::Builds builds{fit("Halberd", random.Pick(drives), "Gunship Bay")};
        for (int escorts = random.Range(1, 3); escorts > 0; --escorts) {
            builds.push_back(fit("Kestrel", "Rocket Thruster", random.Pick(weapons)));
        }
        return builds;
    }

    // Recording and replaying start through the same button and differ in the state and the sides
    // alone. These travel through the mode and the shared data, so they are set before the world
    // is instantiated and the button tapped.
    void Begin(BattleReplayState state, Side own, Side enemy) {
        auto& mode = BattleSceneManager::TemplateOf<BattleChallengeSceneManager>();
        mode.BattleReplayState = state;
        Data().BattlePlayerData = std::move(own);
        Data().EnemyData = std::move(enemy);
        Data().GameModeObject = mode;
        mode.InstantiateWorld();
        Game().Tap("BattleButton");
    }

    /// Waits for the end, checks the pay and leaves. True for a victory.
    bool PlayOut() {
        // Read before the wait, because the pay is checked as a difference: 1000 coins for a
        // victory, 500 for a defeat or a draw.
        const int coins = Player().Coins;
        Game().WaitUntil([] { return BattleSceneManager::Instance->IsGameOver; }, "the game over", 400.0f);
        Play("wait-for ReturnButton");
        Drain();
        const bool won = VictoryPanel::Instance->GetObject().IsActiveSelf();
        EXPECT_EQ(Player().Coins - coins, won ? 1000 : 500);
        // Counts both sides, so 0 means that nobody is left. The ships and the panel are read
        // before the return to the main screen, while the battle scene still stands.
        Survivors = BattleSceneManager::Instance->PlayerShips.size() + BattleSceneManager::Instance->EnemyShips.size();
        BattleSceneManager::Instance->ReturnToMainScreen();
        Game().WaitForScene("ChallengeScene");
        return won;
    }

    /// Has `challenger` challenge the player, who starts the recorded battle.
    void Answer(const Other& challenger, Base::Random& random) {
        // The challenger's fleet is drawn before the player's from the same generator. Swapping
        // the two would give other battles for the same seeds.
        Challenge(challenger, Terms(Commander(challenger.Id, DrawFleet(random))));
        // The lines below call front(), which needs at least one request in the list.
        Game().WaitUntil([] { return !Records().ChallengeRequests.empty(); }, "the challenge");
        Data().ChallengeData =
            std::make_shared<ChallengeData>(challenger.Id, true, Records().ChallengeRequests.front());
        // The enemy is taken from the request that arrived, not from the fleet built above, so the
        // battle is fought with what came through the backend.
        Begin(BattleReplayState::Record, Commander(OwnID(), DrawFleet(random)),
              Records().ChallengeRequests.front().ChallengePlayer);
    }

    /// What the player has uploaded for `challenger`.
    static std::shared_ptr<BattleReplayRecorder> SentReplay(const Other& challenger) {
        // The query runs as the challenger, which also proves that the other player can reach the
        // file. If nothing was uploaded under the recorder's name, at() throws and the test fails.
        const auto files = challenger.Run(Protocol::GetPlayerFilesArguments{.playFabId = challenger.Id}).Metadata;
        const std::string bytes =
            challenger.Send(Protocol::Download(files.at(OwnID() + "_Replay.gz").DownloadUrl)).Body;
        // The ID names the expected recorder. In a record the recorder is the enemy side, and the
        // player side is the one who watches.
        const auto record = ReplayFiles::Unpack(bytes, OwnID());
        EXPECT_TRUE(record) << record.Message();
        return *record;
    }

    /// This game stands in for the challenger's, whose machine draws at another rate than the recorder's.
    void Watch(const std::shared_ptr<BattleReplayRecorder>& record) {
        Game().SetFrameRate(60);
        Data().BattleReplayRecorder = record;
        Begin(BattleReplayState::Replay, record->PlayerData, record->EnemyData);
        Engine::Time::SetScale(3.0f);
    }

    // Ships left on both sides after the latest PlayOut. A test that compares two battles copies
    // it before the second.
    std::size_t Survivors = 0;
};

class SeededReplays : public Replays, public testing::WithParamInterface<int> {
    void SetUp() override {
        // The same number seeds the game here and the fleets in the test body. It is set before
        // the base SetUp so that the start already sees it.
        Options.Seed = static_cast<std::uint64_t>(GetParam());
        Replays::SetUp();
    }
};

TEST_P(SeededReplays, NameTheRecordedWinner) {
    Base::Random random(static_cast<std::uint64_t>(GetParam()));
    // True for 4, 8 and 12 of the seeds 1 to 12, so both ways of ending a battle are recorded.
    const bool surrenders = GetParam() % 4 == 0;
    const Other ben = Friend("Ben");
    Game().SetFrameRate(30);
    Answer(ben, random);
    if (surrenders) {
        Play("wait 4\n tap PauseButton\n tap SurrenderButton");
    } else {
        Engine::Time::SetScale(2.0f);
    }
    const bool recorderWon = PlayOut();
    const std::size_t survivors = Survivors;
    EXPECT_FALSE(surrenders && recorderWon);
    EXPECT_TRUE(Records().ChallengeRequests.empty());

    const auto record = SentReplay(ben);
    EXPECT_EQ(record->GameTime, 0.0f);
    EXPECT_FALSE(record->fd.empty());
    Watch(record);

    // A draw is no victory for either side, so negating the recorder's result is not enough. If
    // the recorder lost and 2 ships are left, the watcher must win; if 0 are left, the watcher
    // must not win either.
    const bool isDraw = survivors == 0;
    EXPECT_EQ(PlayOut(), !recorderWon && !isDraw);
    EXPECT_EQ(Survivors, survivors);
}

// The end of the range is exclusive, which gives the seeds 1 to 12.
INSTANTIATE_TEST_SUITE_P(Seeds, SeededReplays, testing::Range(1, 13));

// Without weapons the two equal ships keep equal health until the time runs out. The recorder is
// the player in the first battle and the enemy in the second, so the same winner shows as true and
// then as false.
TEST_F(Replays, ATimeOutOnEqualHealthGoesToTheRecorderBothTimes) {
    const auto unarmed = [](const std::string& id) {
        return Commander(id, {Drive::Arena::Fit("Dart", {"Fission Reactor", "Rocket Thruster"})});
    };
    const Other ben = Friend("Ben");
    Data().DataHolder.BattleTime = 3;
    Challenge(ben, Terms(unarmed(ben.Id)));
    Data().ChallengeData = std::make_shared<ChallengeData>(ben.Id, true);
    Begin(BattleReplayState::Record, unarmed(OwnID()), unarmed(ben.Id));
    EXPECT_TRUE(PlayOut());
    Watch(SentReplay(ben));
    EXPECT_FALSE(PlayOut());
}

// Guns aim at their own ship, at its friends and at nobody, and all ships head for one point or jump there facing
// nowhere.
TEST_F(Replays, OfNonsenseThatPassesTheChecksStillPlayToTheirEnd) {
    Base::Random random(3);
    const Other ben = Friend("Ben");
    Game().SetFrameRate(30);
    // Keeps the recording short, so that the entries added from second 2 onwards come after it.
    Data().DataHolder.BattleTime = 2;
    Answer(ben, random);
    PlayOut();

    const auto record = SentReplay(ben);
    constexpr int Seconds = 20;
    for (int second = 2; second < Seconds; ++second) {
        const auto time = static_cast<float>(second);
        for (const auto& track : record->td) {
            // The integer division holds a value for three seconds: 5 to 7 give 1, 8 to 10 give 2,
            // and 17 to 19 give 5.
            track->c.push_back({.t = time, .s = second < 5 ? INT_MIN : (second - 2) / 3});
        }
        for (const auto& track : record->md) {
            track->c.push_back({.t = time});
        }
        for (const auto& track : record->fd) {
            track->c.push_back({.t = time, .p = {.position = Vector3(second % 2 * 9000.0f)}});
        }
        for (const auto& track : record->hd) {
            // These times run backwards, from 18 down to 1, while the other tracks get rising
            // ones.
            track->c.push_back({.t = Seconds - time, .h = 9'000'000, .s = second % 2 * 99, .a = -99, .m = -99});
        }
    }
    // The nonsense has to pass the checks, or the replay below would show nothing about records
    // that are let through.
    ASSERT_TRUE(ForeignRecords::CheckReplay(*record, OwnID()));
    // The limit of 2 would cut the replay off before the added entries, the last of which is at
    // 19.
    Data().DataHolder.BattleTime = Seconds;
    Watch(record);
    // The winner does not matter here. PlayOut itself fails if the battle does not reach its end
    // or the pay is wrong.
    PlayOut();
}

TEST_F(Replays, AFailedUploadLeavesTheChallengeOpen) {
    Base::Random random(1);
    const Other ben = Friend("Ben");
    Answer(ben, random);
    Game().Errors().Announce("InternalError", true);
    // The backend refuses once the surrender has been tapped and comes back before the checks,
    // which look both at the requests in memory and at the stored ones.
    Play("tap PauseButton\n tap SurrenderButton\n backend refuse\n wait-text \"Server Error\"\n wait 1\n backend up");
    EXPECT_EQ(Records().ChallengeRequests.size(), 1);
    EXPECT_EQ(Stored<std::vector<ChallengeRequestData>>("ChallengeData").size(), 1);
    EXPECT_FALSE(Engine::Service<Platform::DataFolder>().Exists("/replayData.txt"));
}

TEST_F(Replays, ThatAreDamagedOrOversizedAreRefused) {
    using Record = BattleReplayRecorder;
    // Builds a new record for each call, with ADA watching and BEN recording, so that one case
    // cannot spoil the next.
    const auto text = [](const std::function<void(Record&)>& spoil) {
        Record record{.PlayerData = Commander("ADA"), .EnemyData = Commander("BEN")};
        spoil(record);
        return Base::ToJsonText(record);
    };
    const auto packed = [&](const std::function<void(Record&)>& spoil) { return Base::Gzip::Compress(text(spoil)); };
    const auto ship = [](Record& record) -> PlayerShipData& { return *record.EnemyData->PlayerShips.front(); };
    const auto fleet = [](Record& record) -> auto& { return record.PlayerData->PlayerFleeets.front()->ShipsList; };
    // Turns the recorder's parts from numbers into names. The exchange empties the number list
    // while the loop walks its old content, and an unknown number still adds an entry, so the
    // later parts keep their positions.
    const auto nameComponents = [&](Record& record) -> auto& {
        for (const int id : std::exchange(ship(record).AssignedComponentIntegerIDs, {})) {
            const ShipComponentData* component = GameDataManager::Instance->FindComponent(id);
            ship(record).AssignedComponentsIDs.push_back(component != nullptr ? component->Name : "");
        }
        return ship(record).AssignedComponentsIDs;
    };
    // Named parts in the right order must be accepted. Otherwise "misplaced by name" could be
    // refused for using names at all, not for the reversed order.
    ASSERT_TRUE(ReplayFiles::Unpack(packed(nameComponents), "BEN"));
    const std::string soundText = text([](Record&) {});
    const std::string sound = Base::Gzip::Compress(soundText);
    // If the untouched record were refused too, the refusals below would prove nothing.
    ASSERT_TRUE(ReplayFiles::Unpack(sound, "BEN"));

    // Each case departs from the sound record in one respect where it can. The padding of "unpacks
    // too far" is blanks, which JSON allows after a value, so the size is what must stop it; "cut
    // short" loses the last four bytes of the gzip trailer.
    const std::map<std::string, std::string> cases{
        {"empty", ""},
        {"no gzip", soundText},
        {"cut short", sound.substr(0, sound.size() - 4)},
        {"unpacks too far", Base::Gzip::Compress(soundText + std::string(ReplayFiles::MaxTextBytes, ' '))},
        {"no JSON", Base::Gzip::Compress(soundText.substr(0, 200))},
        {"nested without end", Base::Gzip::Compress(std::string(200'000, '[') + std::string(200'000, ']'))},
        {"null", Base::Gzip::Compress("null")},
        {"no watcher", packed([](Record& record) { record.PlayerData.reset(); })},
        {"another recorder", packed([](Record& record) { record.EnemyData->PlayfabID = "EVE"; })},
        {"unknown player level", packed([](Record& record) { record.EnemyData->Level = 999; })},
        {"no fleet", packed([](Record& record) { record.EnemyData->PlayerFleeets.clear(); })},
        {"empty fleet", packed([&](Record& record) { fleet(record).clear(); })},
        {"placed twice", packed([&](Record& record) { fleet(record).push_back(fleet(record).front()); })},
        {"off the board", packed([&](Record& record) { fleet(record).front().LocalPosition.x = 1e30f; })},
        {"unknown hull", packed([&](Record& record) { ship(record).TemplateID = "Barge"; })},
        {"unknown ship level", packed([&](Record& record) { ship(record).ShipLevel = 99; })},
        {"too many parts", packed([&](Record& record) { ship(record).AssignedComponentIntegerIDs.push_back(-1); })},
        {"gun for an engine", packed([&](Record& record) { ship(record).AssignedComponentIntegerIDs.back() = 101; })},
        {"misplaced by name", packed([&](Record& record) { std::ranges::reverse(nameComponents(record)); })},
        {"endless name", packed([&](Record& record) { ship(record).Name.assign(1'000'000, 'x'); })},
        {"endless health", packed([](Record& record) { AddTrack(record.hd, "")->c.push_back({.h = INT_MAX}); })},
        {"endless track", packed([](Record& record) { AddTrack(record.td, 1)->c.resize(250'000); })},
        {"missing track", packed([](Record& record) { record.hd.emplace_back(); })},
        {"jump out of the world",
         packed([](Record& record) { AddTrack(record.fd, 6)->c.push_back({.p = {.position = Vector3(1e30f)}}); })},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_FALSE(ReplayFiles::Unpack(bytes, "BEN")) << name;
    }
}

} // namespace
} // namespace Quorvex
