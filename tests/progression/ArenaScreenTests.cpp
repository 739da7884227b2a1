/*
 * Tests the arena screen, the drawing of opponents and the presentation of both fleets before a
 * battle. Open loads the arena and waits for the countdown, which fills in after the scene has
 * loaded; Draw asks the data manager for an opponent directly and leaves it in the shared game
 * data. Present skips the arena and shows whatever two fleets the test has put there, so those
 * must be set first. Texts are compared as the player reads them, in three languages where word
 * order matters.
 */
#include "battle/modes/BattleFleetSceneManager.h"
#include "battle/opponents/ArenaFailure.h"
#include "building/fleet/preview/FleetPickUI.h"
#include "core/loading/LoadingScreen.h"
#include "core/loading/SceneLoader.h"
#include "core/localization/Localization.h"
#include "data/GameDataManager.h"
#include "data/PrefsManager.h"
#include "engine/ui/Image.h"
#include "online/social/LeaderboardItem.h"
#include "protocol/SocialRequests.h"
#include "tests/support/HomeTest.h"

#include <regex>
#include <set>

namespace Quorvex {
namespace {

class ArenaScreen : public HomeTest {
protected:
    void Open(std::string_view countdown = "Update In") {
        Engine::Scenes::Get().LoadNow(SceneNames::Arena);
        // The lambda copies only the view, so the text behind it must live until the wait ends. A
        // temporary string in the call to Open does, since it lasts to the end of that statement.
        Game().WaitUntil([countdown] { return TextOf("UpdateTimer").starts_with(countdown); }, "the countdown");
    }

    /// The opponent's id, or the failure.
    std::string Draw(bool skip = false) {
        // Both callbacks write here by reference, so Drain has to finish the request before the
        // function returns.
        std::string outcome;
        const auto onComplete = [&outcome](std::shared_ptr<PlayerDataPublic> opponent) {
            // The id is read before the pointer is moved away on the next line.
            outcome = opponent->PlayfabID;
            Data().EnemyData = std::move(opponent);
        };
        GameDataManager::Instance->InitializeArenaBattle(
            onComplete, [&](const std::string& why) { outcome = why; }, skip);
        Drain();
        return outcome;
    }

    /// For a mode that is not the arena's.
    void Present() {
        // The arena's own mode would take the arena's path, so another mode's template is put in
        // place before the scene loads.
        Data().GameModeObject = BattleSceneManager::TemplateOf<BattleFleetSceneManager>();
        SceneLoader::LoadScene(SceneNames::OpponentFleetPresentation, true, Engine::LoadMode::Single, false);
        Game().Wait(2.0f);
    }

    static bool IsCovered() { return LoadingScreen::Instance->GetObject().IsActive(); }
};

TEST_F(ArenaScreen, DrawsEachCandidateOnceAndPaysWithEnergyThenCrystals) {
    Player().BattleEnergy = 3;
    // Enough for exactly one battle once the 3 points of energy are spent.
    Player().Crystals = Data().DataHolder.ArenaBattleCrystalPrice;
    Save();
    Open();
    Data().PossibleOpponents.resize(3);
    // Three draws from three candidates give a set of three only if none is repeated.
    const std::set<std::string> drawn{Draw(), Draw(), Draw()};
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_EQ(Player().BattleEnergy, 0);
    ASSERT_FALSE(Data().EnemyData->PlayerShips.empty()) << "a house opponent's fleet is generated";
    EXPECT_TRUE(Data().EnemyData->PlayerShips.front()->Name.ends_with(" MK1"));

    const std::string last = Data().EnemyData->PlayfabID;
    const std::string fourth = Draw();
    // The pool is used up, so someone drawn before returns, but not the opponent just met. This
    // draw costs the crystals.
    EXPECT_TRUE(drawn.contains(fourth) && fourth != last);
    EXPECT_EQ(Player().Crystals, 0);
    // With energy and crystals both at 0 a plain draw names the lack of currency, while a draw
    // that skips reports a server error.
    EXPECT_EQ(Draw(), ArenaFailure::NotEnoughCurrency);
    EXPECT_EQ(Draw(true), ArenaFailure::ServerError);
}

TEST_F(ArenaScreen, WithNoCandidateNothingIsChargedAndTheLoadingScreenCloses) {
    Open();
    Data().PossibleOpponents.clear();
    const int energy = Player().BattleEnergy;
    // Forgets the requests made by opening the screen, so that the check below concerns the tap
    // alone.
    Backend().Requests.clear();
    Play("tap ArenaBattleButton\n wait 1");
    EXPECT_FALSE(IsCovered());
    EXPECT_EQ(Player().BattleEnergy, energy);
    EXPECT_TRUE(Backend().Requests.empty());
}

TEST_F(ArenaScreen, ACandidateWhoHasLeftDoesNotBlockTheDraw) {
    Open();
    // An id that belongs to no player. The first draw fails on it, the next one gets past it, and
    // the two together cost one point of energy.
    Data().ArenaOpponentsID = {"0000DEAD0000DEAD"};
    const int energy = Player().BattleEnergy;
    EXPECT_EQ(Draw(), ArenaFailure::ServerError);
    EXPECT_NE(Draw(), ArenaFailure::ServerError);
    EXPECT_EQ(Player().BattleEnergy, energy - 1);
}

TEST_F(ArenaScreen, ACountdownWithAFractionOfASecondStillEndsInARefill) {
    Player().BattleEnergy = 1;
    Save();
    const DateTime now = Ask(Protocol::GetTimeRequest{}).Time;
    // Moves the clock to about 3 s before midnight. WholeSeconds drops the fraction, so the
    // countdown starts with part of a second left over and must still reach its end.
    Play(fmt::format("clock +{}", (now.Date().AddDays(1) - now).WholeSeconds() - 3));
    Game().Wait(0.3f);
    Open();
    EXPECT_TRUE(TextOf("UpdateTimer").starts_with("Update In 00:00:0"));
    Game().Wait(5.0f);
    // Current value and maximum are the same number: the refill has happened.
    EXPECT_EQ(TextOf("BattleEnergy/Value"), fmt::format("{0}/{0}", Data().DataHolder.BattleEnergy));
    EXPECT_TRUE(TextOf("UpdateTimer").starts_with("Update In 23:59:5"));
}

TEST_F(ArenaScreen, AnAbsentOwnEntryAndResetDateStayBlank) {
    Client().GetObject().DestroyNow();
    struct EmptyLadder : PlayfabManager {
        void GetLeaderboardPlayfab(LeaderboardCallback onSuccess) override { onSuccess({}); }
        void GetLeaderboardForPlayerPlayfab(LeaderboardCallback onSuccess) override { onSuccess({}); }
        void GetLeaderboardAroundPlayerPlayfab(LeaderboardCallback onSuccess) override { onSuccess({}); }
        Engine::Task<> GetServerTime(std::function<void(DateTime)> onSuccess, Action) override {
            // Half a minute before midnight, which gives the countdown of 00:00:30 expected below.
            onSuccess(DateTime::From({2025, 1, 31, 23, 59, 30}));
            co_return;
        }
    };
    Engine::Object::Create("Client").Add<EmptyLadder>();
    Open();
    EXPECT_EQ(TextOf("UpdateTimer"), "Update In 00:00:30");
    EXPECT_EQ(All<LeaderboardItem>().at(0)->Entry, nullptr);
    EXPECT_FALSE(TextOf("ResetDate").starts_with("LEADERBOARD"));
}

TEST_F(ArenaScreen, TheCountdownAndTheResetDateFollowEachLanguagesOrder) {
    // Whole texts are matched because the place of the date differs: the Japanese sentence goes on
    // after it, the English and German ones end with it.
    const struct {
        const char* Language;
        const char* Countdown;
        const char* ResetDate;
    } cases[] = {
        {"EN", R"(Update In \d\d:\d\d:\d\d)", R"(LEADERBOARD RESETS AT \d\d\.\d\d\.\d{4})"},
        {"DE", R"(Auffüllung in \d\d:\d\d:\d\d)", R"(RANGLISTE ENDET AM \d\d\.\d\d\.\d{4})"},
        {"JP", R"(更新まであと\d\d:\d\d:\d\d)", R"(ランキングは\d\d\.\d\d\.\d{4}にリセット)"},
    };
    for (const auto& [language, countdown, resetDate] : cases) {
        Localization::SetLanguage(language);
        // An empty argument leaves the words before the time, which is what Open compares with.
        // This works because the time stands last in all three languages.
        Open(Localization::Format("Update In {0}", ""));
        Game().WaitUntil([] { return !TextOf("ResetDate").empty(); }, "the reset date");
        EXPECT_TRUE(std::regex_match(TextOf("UpdateTimer"), std::regex(countdown))) << TextOf("UpdateTimer");
        EXPECT_TRUE(std::regex_match(TextOf("ResetDate"), std::regex(resetDate))) << TextOf("ResetDate");
    }
    // The language is set globally, so it is put back for the tests that follow.
    Localization::SetLanguage("EN");
}

TEST_F(ArenaScreen, ARowShowsMedalNameAndTheChosenFlagBeforeTheLocations) {
    Open();
    LeaderboardItem& row = *All<LeaderboardItem>().back();
    const auto flagFor = [&](int countryID) {
        // Position counts from 0, so 3 is shown as 4, which is past the medals. The profile has a
        // location but no name, hence the placeholder name below.
        row.SetData(
            {.Position = 3,
             .Profile = {.Locations = {{"FR"}}, .Statistics = {{.StatisticName = "CountryID", .Value = countryID}}}},
            12);
        Game().Step(2);
        return row.GetObject().FindDescendant("Flag")->Get<Engine::Image>()->GetSprite();
    };
    const auto germany = flagFor(276);
    EXPECT_EQ(germany, Engine::Assets::Get().LoadNow<const Engine::Sprite>("Flags/de"));
    // A number that matches no country falls back to the profile's location, FR.
    const auto unknown = flagFor(9999);
    EXPECT_EQ(unknown, Engine::Assets::Get().LoadNow<const Engine::Sprite>("Flags/fr"));
    EXPECT_EQ(TextOf("OwnEntry/Name"), "UNNAMED PLAYER");
    EXPECT_EQ(TextOf("OwnEntry/Number"), "4");
    EXPECT_FALSE(Shows("OwnEntry/Medal"));
    EXPECT_EQ(TextOf("Top/MedalNumber"), "1");
}

TEST_F(ArenaScreen, ThePresentationOfAnEmptyFleetOpensWithZerosAndNoRanks) {
    Data().BattlePlayerData = Records().PlayerDataPublic;
    Data().EnemyData = Data().GetBot();
    Data().EnemyData->PlayfabID = Client().MyPlayFabID;
    // -1 means that the player has no place on the leaderboard, so no badge may appear.
    Data().PlayerLeaderboardRank = -1;
    Present();
    EXPECT_FALSE(IsCovered());
    EXPECT_EQ(TextOf("Enemy/Health/Value"), "0");
    // With no ships to work from, the percentage must still come out as a proper zero.
    EXPECT_EQ(TextOf("Enemy/Evasion/Value"), "0.00%");
    EXPECT_NE(TextOf("Player/Health/Value"), "0");
    Play("expect-no RankBadge\n expect-no SkipButton\n tap Back\n wait-scene FleetScene");
}

TEST_F(ArenaScreen, ThePresentationShowsBothRanksAndMayAskForEnergy) {
    Player().SetEnergy(0);
    Save();
    Data().BattlePlayerData = Records().PlayerDataPublic;
    Data().EnemyData = Data().GetBot();
    // The leader of the real ladder serves as the enemy, so its place is known to be 1.
    Data().EnemyData->PlayfabID = Ask(Protocol::GetLeaderboardRequest{"ArenaScore"}).Leaderboard.at(0).PlayFabId;
    Data().PlayerLeaderboardRank = 41;
    Data().EnableEnergyCost = true;
    Present();
    // The stored rank counts from 0: 41 is shown as 42.
    EXPECT_EQ(TextOf("Player/Position"), "42");
    EXPECT_EQ(TextOf("Enemy/Position"), "1");
    Play("tap AttackButton\n wait-for EnergyBuyPanel/Close");
}

TEST_F(ArenaScreen, ThePresentationDrawsTheShipsAsLargeAsThePlatesAllowAtEveryShape) {
    Data().BattlePlayerData = Records().PlayerDataPublic;
    Data().EnemyData = Records().PlayerDataPublic;
    Present();
    // How far the ships reach, as a share of the plate's radius; and the plate's size on the screen.
    const auto measure = [] {
        // Two values for each preview, so two fleets give four: the even places hold the reach,
        // the odd ones the size of the plate.
        std::vector<float> shares;
        for (const FleetPickUI* preview : PersonalUtility::FindComponentsInScene<FleetPickUI>()) {
            const Engine::Transform& plate = preview->GetObject().Child(0).GetTransform();
            shares.push_back(preview->Reach() / plate.LocalScale().x);
            shares.push_back(plate.Scale().x);
        }
        return shares;
    };
    const std::vector<float> first = measure();
    ASSERT_EQ(first.size(), 4u);
    EXPECT_GT(first[0], 0.6f) << "small ships on a large plate";
    // Goes through a narrower shape and back. The values must return to within 1 percent, so
    // resizing may not shrink or enlarge the ships a little each time.
    Play("resize 960x720\n wait 0.5\n resize 1920x1080\n wait 0.5");
    const std::vector<float> again = measure();
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_NEAR(again[i] / first[i], 1.0f, 0.01f) << i;
    }
}

TEST_F(ArenaScreen, ASkipWithoutCrystalsKeepsTheOpponentAndSaysWhy) {
    Player().SetCrystals(0);
    Save();
    const std::pair<const char*, const char*> reasons[] = {
        {"EN", "You don't have enough currency! Or your opponent is invalid, please try again!"},
        {"JP", "通貨が不足しています！\u3000または対戦相手が無効です。もう一度お試しください！"}};
    for (const auto& [language, reason] : reasons) {
        Localization::SetLanguage(language);
        Open(Localization::Format("Update In {0}", ""));
        Play("tap ArenaBattleButton\n wait-scene OpponentFleetPresentationScene");
        const auto opponent = Data().EnemyData;
        Play("tap SkipButton\n wait-for InfoBox/Ok");
        EXPECT_EQ(TextOf("InfoBox/Message"), reason);
        Play("tap InfoBox/Ok");
        // Compares the pointers: the very same opponent stays, not a new one with equal data.
        EXPECT_EQ(Data().EnemyData, opponent);
    }
    Localization::SetLanguage("EN");
}

TEST_F(ArenaScreen, TheHomeScreenAnnouncesAnEarnedBattleOnce) {
    PrefsManager::SetArenaRewardGranted(true);
    GoHome();
    Play("expect-text +1 ArenaRewardGrant/Count\n tap ArenaRewardContinue");
    // The second visit finds the reward already announced.
    GoHome();
    EXPECT_FALSE(Shows("ArenaRewardGrant"));
}

} // namespace
} // namespace Quorvex
