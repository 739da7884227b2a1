/*
 * Checks how the home screen shows amounts and progress, and how gifts are presented and paid.
 * Most displays are tested by setting the player or the shared data and reading the text back,
 * with tables of inputs and expected strings. Showing a reward and granting it are separate: the
 * popups and the flying items change nothing that is stored, so several tests compare the stored
 * coins as well. GoHome loads the screen again, which replaces its buttons and counters, so
 * objects are looked up after it.
 */
#include "base/Files.h"
#include "core/display/UICamera.h"
#include "core/loading/ScreenManager.h"
#include "data/GameDataManager.h"
#include "data/records/ContentReader.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Shape.h"
#include "progression/rewards/LevelUpScreen.h"
#include "progression/rewards/RewardsPresentation.h"
#include "progression/rewards/counters/CurrencyUI.h"
#include "progression/rewards/counters/EnergyBarUI.h"
#include "progression/rewards/counters/ProgressBar.h"
#include "progression/rewards/daily/DailyBonusButton.h"
#include "progression/rewards/effects/FlyEffectRecipe.h"
#include "progression/rewards/effects/ItemBurstEffect.h"
#include "progression/rewards/effects/UIEffectsController.h"
#include "progression/tutorial/HighlightsManager.h"
#include "tests/support/HomeTest.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace Quorvex {
namespace {

using Counters = HomeTest;
using FlyEffects = HomeTest;
using Gifts = HomeTest;

void Fly(RewardType type) {
    UIEffectsController::Instance->RewardBurstEffect(type, 1, UICamera::Instance->GetTransform());
}

TEST_F(Counters, AmountsAreShortenedFromAThousandOn) {
    GoHome();
    // The unit is chosen before rounding: 999,999 is still counted in thousands and reads
    // 1,000.00k, not 1.00m. 12,346 is rounded to 12.35k.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1'000, "1.00k"},
        {12'346, "12.35k"},
        {999'999, "1,000.00k"},
        {1'000'000, "1.00m"},
        {2'500'000, "2.50m"},
        {2'000'000'000, "2,000.00m"},
    };
    for (const auto& [amount, text] : cases) {
        Player().SetCoins(amount);
        EXPECT_EQ(TextOf("CoinCounter/Value"), text);
    }
    EXPECT_EQ(TextOf("CrystalCounter/Value"), "0");
    Player().SetCrystals(1'500);
    EXPECT_EQ(TextOf("CrystalCounter/Value"), "1.50k");
}

TEST_F(Counters, EnergyCountsDownOnlyBelowItsMaximum) {
    GoHome();
    Data().DataHolder.EnergyIncreaseTime = 3600;
    // The time shown is what remains of 3600 s: with 3535 elapsed, 65 s are left, hence 01:05. At
    // 20 of 20 or above there is no timer, and the bar stays full at 26.
    const struct {
        int Energy;
        int Elapsed;
        const char* Text;
        float Fill;
    } cases[] = {
        {20, 0, "20/20", 1.0f}, {26, 0, "26/20", 1.0f}, {5, 0, "5/20 60:00", 0.25f}, {0, 3535, "0/20 01:05", 0.0f}};
    const Engine::Object& counter = EnergyBarUI::FindActive()->GetObject();
    for (const auto& row : cases) {
        Data().CurrentEnergyElapsedTime = row.Elapsed;
        Player().SetEnergy(row.Energy);
        EXPECT_EQ(TextOf("EnergyCounter"), row.Text);
        EXPECT_EQ(counter.FindDescendant("Fill")->Get<Engine::Shape>()->FillAmount, row.Fill) << row.Text;
    }
    // The last row is still in place, so two seconds take 01:05 to 01:03.
    Game().Wait(2.0f);
    EXPECT_EQ(TextOf("EnergyCounter/Timer"), "01:03");
}

TEST_F(Counters, TheBonusCountdownWrapsAtADay) {
    Player().DailyBonusAvailable = false;
    GoHome();
    Data().CurrentDailyBonusElapsedTime = 10;
    for (const auto& [left, text] : {std::pair{86'399, "23:59:59"}, {90'000, "01:00:00"}, {61, "00:01:01"}}) {
        // The 10 s already elapsed are added, so that exactly the wanted time is left. 90,000 s is
        // a day and an hour, and the day is dropped.
        Data().DataHolder.DailyBonusTime = left + 10;
        // Raised by hand, so that the text is updated without waiting for a second to pass.
        Data().OnDailyBonusSecondElapsed.Raise();
        EXPECT_EQ(TextOf("DailyBonus/Timer"), text);
    }
}

TEST_F(Counters, ProgressIsShownWithinItsStageAndTowardsTheArenaBattle) {
    // For 123, the points lit are 3, the remainder by ten; the level shown is one higher, 124; and
    // the battles are 23, the remainder by fifty.
    const struct {
        int Progress;
        int Lit;
        const char* Level;
        const char* Battles;
    } cases[] = {{0, 0, "1", "0 / 50 Battles"},
                 {49, 9, "50", "49 / 50 Battles"},
                 {50, 0, "51", "0 / 50 Battles"},
                 {123, 3, "124", "23 / 50 Battles"}};
    const auto isLit = [](const ProgressBarPoint* point) {
        return point->GetObject().FindDescendant("Glow")->IsActive();
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Progress);
        Player().ProgressLevel = row.Progress;
        GoHome();
        EXPECT_EQ(std::ranges::count_if(All<ProgressBarPoint>(), isLit), row.Lit);
        EXPECT_EQ(TextOf("ProgressBar/Level"), row.Level);
        EXPECT_EQ(TextOf("ArenaReward/Battles"), row.Battles);
        // The icon belongs to the battle that completes the fifty, so it shows at 49 alone.
        EXPECT_EQ(Shows("ArenaRewardIcon"), row.Progress == 49);
    }
}

TEST_F(FlyEffects, ItemsLandOnTheirCounterAndTheCameraStaysOnAfterTheLastUse) {
    GoHome();
    const Engine::Camera& camera = *UIEffectsController::Instance->GetObject().GetInChildren<Engine::Camera>();
    Fly(RewardType::Crystal);
    const Engine::Ref item = All<BurstItemEffect>().front();
    Vector3 lastSeen(0.0f);
    // Notes the position on each check and then answers false, so the wait ends when the item is
    // gone and lastSeen holds its last place.
    Game().WaitUntil([&] { return !item || (lastSeen = item->GetTransform().Position(), false); }, "the item to go");
    const Vector2 onScreen = camera.WorldToScreenPoint(lastSeen);
    EXPECT_LT(glm::distance(onScreen, *Drive::Sight::Find("CrystalCounter/Icon")), 2.0f);

    // A second use must extend the camera's life: it is still on after 1.9 s, when the effects are
    // gone, and off after 2.1 s.
    Fly(RewardType::Experience);
    Game().Wait(1.9f);
    EXPECT_TRUE(camera.IsLive());
    EXPECT_TRUE(All<ItemBurstEffect>().empty());
    Game().Wait(0.2f);
    EXPECT_FALSE(camera.IsLive());
}

TEST_F(FlyEffects, NoneIsMadeWithoutItsCounterAndThePopupsStillClose) {
    GoHome();
    // Hides the counters for coins and energy, the targets of the items that these two popups
    // would send off.
    CurrencyUI::FindActive(CurrencyType::Coins).front()->GetObject().SetActive(false);
    EnergyBarUI::FindActive()->GetObject().SetActive(false);

    RewardsPresentation::Instance->Open(RewardList{std::make_shared<CoinReward>(5)});
    Game().Tap("CollectAll");
    LevelUpScreen::Instance->Open();
    Game().Tap("LevelUpContinue");
    EXPECT_FALSE(Shows("RewardsPresentation"));
    EXPECT_FALSE(Shows("LevelUpScreen"));
    EXPECT_TRUE(All<ItemBurstEffect>().empty());
}

TEST_F(FlyEffects, ARecipeThatCouldNotPlayIsRefusedByName) {
    const Base::Files::TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path() + "/templates");
    // One recipe with two faults, a speed of 0 and an unknown sound; both must be named, so
    // checking may not stop at the first.
    ASSERT_TRUE(Base::Files::Write(folder.Path() + "/templates/fly-effects.json",
                                   R"({"Slow": {"BurstSpeed": 2, "MoveSpeed": 0, "CollectSound": "Hush"}})"));
    ContentReader content(folder.Path());
    FlyEffectRecipe::Register(content);
    for (const char* fault : {"fly-effects.json: Slow: needs speeds above 0", "Slow: there is no sound \"Hush\""}) {
        EXPECT_THAT(content.Outcome().Message(), testing::HasSubstr(fault));
    }
}

TEST_F(FlyEffects, LeavingTheSceneInMidFlightLogsNoError) {
    GoHome();
    Fly(RewardType::Coin);
    Game().Wait(0.2f);
    GoHome();
    // Gives whatever the abandoned flight left behind time to run in the new scene.
    Game().Wait(2.0f);
}

TEST_F(Gifts, RewardsAreRevealedASecondApartAndOpeningAgainStartsAfresh) {
    GoHome();
    RewardsPresentation::Instance->Open(
        RewardList{std::make_shared<EnergyReward>(1), std::make_shared<EnergyReward>(2)});
    Game().Wait(0.7f);
    // Comes while the first list is still being revealed. The count of cards below starts at 1
    // again, so none of the old ones may remain or arrive late.
    RewardsPresentation::Instance->Open(RewardList{std::make_shared<CoinReward>(70),
                                                   std::make_shared<ShipComponentReward>(104),
                                                   std::make_shared<CrystalReward>(3)});
    // Counted from the opening, the checks fall at 0.9, 1.1, 1.9 and 2.4 s, on both sides of the
    // reveals at one and two seconds.
    for (const auto& [wait, cards] : {std::pair{0.9f, 1u}, {0.2f, 2u}, {0.8f, 2u}, {0.5f, 3u}}) {
        Game().Wait(wait);
        EXPECT_EQ(All<RewardItem>().size(), cards);
        EXPECT_FALSE(Shows("CollectAll"));
    }
    EXPECT_EQ(All<RewardItemComponent>().size(), 1u);
    Game().Wait(0.2f);
    EXPECT_TRUE(Shows("CollectAll"));

    const int coins = Player().Coins;
    Game().Tap("CollectAll");
    // Coins and crystals fly to their counters; the ship component has none, so three cards make
    // two bursts.
    EXPECT_EQ(All<ItemBurstEffect>().size(), 2u);
    EXPECT_EQ(StoredCoins(), coins);
}

TEST_F(Gifts, TheBonusRowIsThatOfTheLevelOrElseTheLast) {
    // A row covers a range of levels: 1 and 4 share one, 5 begins the next. Level 40 and the
    // invalid level 0 both get the last row.
    for (const auto& [level, coins] : {std::pair{1, 1500}, {4, 1500}, {5, 3000}, {40, 8000}, {0, 8000}}) {
        EXPECT_EQ(BundleRewards(DailyBonusButton::RewardsOfLevel(level)).Coins, coins) << level;
    }
}

TEST_F(Gifts, TapsWhileTheBonusWaitsInTheQueuePayOnceEvenAcrossScenes) {
    GoHome();
    const int coins = Player().Coins;
    // Finds the button anew for each tap, because GoHome replaces it.
    const auto tap = [] { All<DailyBonusButton>().front()->GetObject().Get<Engine::Button>()->Click(); };
    Backend().Slow(1.0f);
    tap();
    tap();
    // The payment is still waiting when the scene is replaced. The new button must know of it, or
    // the third tap would pay again.
    GoHome();
    tap();
    EXPECT_EQ(StoredCoins(), coins + 1500);
    EXPECT_TRUE(Shows("DailyBonus/Timer"));
    EXPECT_FALSE(Client().IsServerLoadingFullScreenShown());
    // After the payment the countdown runs, and a tap has no effect.
    tap();
    EXPECT_EQ(StoredCoins(), coins + 1500);
}

TEST_F(Gifts, ABonusThatFailedPaysNothingAndCanBeTakenAgain) {
    GoHome();
    const int coins = Player().Coins;
    const auto tap = [] { All<DailyBonusButton>().front()->GetObject().Get<Engine::Button>()->Click(); };
    Play("allow-error \"\"");
    Backend().Refuse();
    tap();
    Drain();
    EXPECT_FALSE(Shows("RewardsPresentation"));
    Backend().Up();
    EXPECT_EQ(StoredCoins(), coins);
    // The failure must not leave the bonus marked as taken or under way, so this tap pays the
    // usual 1500.
    tap();
    EXPECT_EQ(StoredCoins(), coins + 1500);
}

TEST_F(Gifts, TheLoginPanelHoldsTodaysRewardBackFromTheCountersAndGrantsNothing) {
    Player().Coins = 2'000;
    Player().Crystals = 50;
    Player().ConsecutiveLoginDays = 1;
    Save();
    Data().OpenDailyLoginPanel = true;
    GoHome();
    EXPECT_EQ(TextOf("CoinCounter/Value"), "2.00k") << "shortened like every other amount";
    // The balance of 50 already contains today's 10, which stays hidden until the claim; the
    // counter then moves to 50.
    EXPECT_EQ(TextOf("CrystalCounter/Value"), "40");
    EXPECT_EQ(TextOf("Days/Day#2"), "DAY 2 10");
    // One day is done, the second is today's and five are still locked, which makes a week.
    EXPECT_TRUE(Shows("Days/Checkmark") && !Shows("Days/Checkmark#2"));
    EXPECT_TRUE(Shows("Days/Lock#5") && !Shows("Days/Lock#6"));

    Game().Tap("ClaimLoginReward");
    EXPECT_EQ(TextOf("CrystalCounter/Value"), "50");
    EXPECT_EQ(All<ItemBurstEffect>().size(), 1u);
    EXPECT_EQ(StoredCoins(), 2'000);
    GoHome();
    EXPECT_FALSE(Shows("DailyLoginRewardPanel"));
}

TEST_F(Gifts, ALevelUpTellsOnlyOfWhatItBrings) {
    Player().Energy = 4;
    Save();
    GoHome();
    // Enough for level 2. The energy rises from 4 to 6 with it, in the stored record as well.
    Player().SetExperience(100);
    Drain();
    EXPECT_EQ(TextOf("PlayerLevel"), "2 LVL");
    EXPECT_EQ(TextOf("LevelUpScreen/Gains"), "Energy +2 Command points 300 New research available");
    EXPECT_EQ(Stored<PlayerData>("PlayerData").Energy, Player().Energy);
    EXPECT_EQ(Player().Energy, 6);
    EXPECT_TRUE(HighlightsManager::Instance->Subscribed(HighlightsIDs::ResearchTab));
    EXPECT_TRUE(HighlightsManager::Instance->Subscribed(HighlightsIDs::CommandPoints));

    // At this level the gains name neither command points nor research, so their lines must be
    // left out instead of showing zeros.
    Records().PlayerDataPublic->Level = 30;
    LevelUpScreen::Instance->Open();
    EXPECT_EQ(TextOf("LevelUpScreen/Gains"), "Energy +2");
    ScreenManager::CloseAllScreens();
    EXPECT_FALSE(Shows("LevelUpScreen"));
}

} // namespace
} // namespace Quorvex
