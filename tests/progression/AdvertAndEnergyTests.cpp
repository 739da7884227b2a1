/*
 * Drives rewarded videos, banners, interstitials and the energy shop against a sandbox advert
 * service whose behaviour the scripts can change. Watch starts a video and the two counters record
 * its callbacks: Earned for the reward, Watched for the completed viewing. The energy tests build
 * on the same fixture, because the shop pays for videos as well as crystals. Values set on the
 * player are local until Save brings them to the backend, and several tests depend on that
 * difference.
 */
#include "data/PrefsManager.h"
#include "progression/rewards/counters/EnergyBarUI.h"
#include "progression/rewards/effects/ItemBurstEffect.h"
#include "progression/store/adverts/AdManager.h"
#include "progression/store/adverts/RemoveAdsButton.h"
#include "progression/store/energy/EnergyBuyPanel.h"
#include "progression/store/purchases/IAPManagerPurchaseEvents.h"
#include "progression/store/sandbox/SandboxAdverts.h"
#include "tests/support/HomeTest.h"

namespace Quorvex {
namespace {

class AdvertTest : public HomeTest {
protected:
    static AdManager& Ads() { return *AdManager::Instance; }
    static SandboxAdverts& Sandbox() { return dynamic_cast<SandboxAdverts&>(Engine::Service<Platform::Adverts>()); }

    void Watch() {
        Ads().WatchRewardedVideo([this] { ++Watched; }, [this] { ++Earned; });
    }

    // The last half second gives the later of the two events time to arrive after the tap.
    void SitOutVideo() { Play("wait-for FinishAdvert\n tap FinishAdvert\n wait 0.5"); }

    int Watched = 0;
    int Earned = 0;
};

TEST_F(AdvertTest, AVideoCountsOnceWithTheLaterOfItsTwoEvents) {
    Watch();
    // The reward comes while the video is still up, so Earned moves first and Watched waits for
    // the closing.
    Play("wait-for FinishAdvert\n wait 0.2");
    EXPECT_EQ(Earned, 1);
    EXPECT_EQ(Watched, 0);
    SitOutVideo();
    EXPECT_EQ(Watched, 1);

    Play("adverts close-first\n wait 0.1");
    Watch();
    Play("wait-for FinishAdvert\n tap FinishAdvert");
    // With the order reversed the closing is remembered in this flag, and Watched rises from 1 to
    // 2 when the reward follows.
    EXPECT_TRUE(Ads().RewardedAdClosed);
    EXPECT_EQ(Watched, 1);
    Play("wait 0.5");
    EXPECT_EQ(Watched, 2);

    Watch();
    // Leaving early brings neither event, so even after 6 s both counters stand at 2.
    Play("tap LeaveAdvert\n wait 6");
    EXPECT_EQ(Watched, 2);
    EXPECT_EQ(Earned, 2);
}

TEST_F(AdvertTest, AFailingServiceGrantsNothingAndRecovers) {
    Play("adverts fail-to-show\n wait 0.1");
    int failures = 0;
    // Replaces the manager's event handlers, so that failures are counted whether they come from
    // showing or from loading.
    Ads().SetRewardedEvents({}, [&] { ++failures; }, {}, {});
    Ads().ShowRewardedVideoAd([this] { ++Earned; }, false);
    Play("wait 0.1\n expect-no LeaveAdvert\n adverts fail-to-load\n wait 0.1");
    EXPECT_EQ(failures, 2);

    // The request that finds no video starts the next load.
    Sandbox().Acts = SandboxAdverts::Behaviour::RewardFirst;
    Watch();
    Play("wait-text \"Failed to show ad. Try again later.\"\n tap InfoBox/Ok");
    EXPECT_EQ(Earned, 0);
    Watch();
    SitOutVideo();
    EXPECT_EQ(Watched, 1);

    Ads().Initialized = false;
    Watch();
    Play("wait-text \"Problem with ad provider.\"\n expect-error \"Loading ad when not initialized\"");
    Ads().LoadRewardedVideoAd();
}

TEST_F(AdvertTest, ASkipPointIsSpentOnceAndOnlyIfTheBackendHasIt) {
    // Set without Save: the prompt shows the local 3, but the backend has no such points and
    // refuses the skip.
    Player().SkipAds = 3;
    Watch();
    Play("wait-for SkipAd\n expect-text 3 SkipAdsPrompt/Count\n tap SkipAd");
    Play("wait-text \"Not enough currency!\"\n tap InfoBox/Ok");
    EXPECT_EQ(Watched, 0);

    // Now the backend has the 3 points, so the same tap succeeds and leaves 2.
    Save();
    Watch();
    Play("tap SkipAd\n wait 0.2");
    EXPECT_EQ(Watched, 1);
    Save();
    EXPECT_EQ(Stored<PlayerData>("PlayerData").SkipAds, 2);

    // Choosing the video instead must leave the remaining 2 points alone.
    Watch();
    Play("tap WatchAd");
    SitOutVideo();
    EXPECT_EQ(Watched, 2);
    EXPECT_EQ(Player().SkipAds, 2);
}

TEST_F(AdvertTest, BannersAndInterstitialsRunUntilAdvertsAreRemoved) {
    Ads().StartRoutine(Ads().Coroutine_BannerRefresh(BannerPosition::Top));
    Ads().LoadInterstitialAd();
    std::string shown;
    // Each round registers its own handler, which notes the number of the round in which an advert
    // appeared. The result 03 means that requests 1 and 2 were passed over and request 3 was
    // served again.
    for (int request = 0; request < 4; ++request) {
        Game().Step(3);
        Ads().SetInterstitialEvents({}, {}, [&] { shown += std::to_string(request); }, {});
        Ads().ShowInterstitialAd();
        Play("wait 0.3\n tap-if LeaveAdvert");
    }
    EXPECT_EQ(shown, "03");
    // Several refreshes may pass in this time, yet the banners must not pile up.
    Play("wait 15");
    EXPECT_EQ(Sandbox().BannersUp, 1);
    Ads().HideBannerAd();
    EXPECT_EQ(Sandbox().BannersUp, 0);
    // Hiding does not stop the refresh routine, which puts a banner up again.
    Play("wait 7");
    EXPECT_EQ(Sandbox().BannersUp, 1);

    // With the override set, removing adverts leaves the stored flag untouched.
    Ads().TestModeOverrideRemovedAds = true;
    Ads().RemoveAds();
    EXPECT_FALSE(PrefsManager::GetAdsRemoved());
    Ads().TestModeOverrideRemovedAds = false;
    IAPManagerPurchaseEvents::RemoveAds();
    Engine::Object& button = Engine::Object::Create("RemoveAds").Add<RemoveAdsButton>().GetObject();
    // Longer than the 7 s in which a hidden banner came back above, so a refresh that still ran
    // would show. Rewarded videos stay available after the removal.
    Play("wait 8");
    EXPECT_EQ(Sandbox().BannersUp, 0);
    EXPECT_FALSE(button.IsActiveSelf());
    Watch();
    SitOutVideo();
    EXPECT_EQ(Watched, 1);

    EXPECT_EQ(Ads().GetUnitID(AdProvider::Facebook, AdUnitType::Banner), std::nullopt);
    Ads().TestMode = true;
    EXPECT_EQ(Ads().GetUnitID(AdProvider::AdMob, AdUnitType::Banner), "test-banner");
}

using BattleVideoTest = GameTest;

TEST_F(BattleVideoTest, DoublesTheBattlesCoinsAndLeadsHome) {
    Start();
    // Starting from 0 coins makes the balance after the battle equal to the winnings, so the video
    // must bring it to twice that.
    Play("veteran coins=0\n battle 2\n wait-scene World_Random\n tap BattleButton\n repeat 2 tap FastForwardButton");
    Play("wait-for ReturnButton 200\n wait-login");
    const int won = PersistentData::Instance->AllPlayerData->PlayerData.Coins;
    ASSERT_GT(won, 0);
    Play("tap AdvertCoinsButton\n include common/watch-video.journey\n wait-scene FleetScene");
    Play(fmt::format("expect-player coins={}", 2 * won));
}

class EnergyStoreTest : public AdvertTest {
protected:
    void OpenWith(int energy) {
        Player().SetEnergy(energy);
        Save();
        EnergyBuyPanel::Instance->Open();
        Game().Step(2);
    }
};

TEST_F(EnergyStoreTest, PricesTheRefillByTheMissingPoints) {
    // Price is the missing energy times the factor, with the fraction cut off: 20 - 7 = 13 points
    // at 1.5 give 19.5, shown as 19, and 29 points give 43.5, shown as 43.
    struct Case {
        float Factor;
        int Energy;
        int Maximum;
        const char* Amount;
        const char* Price;
    };
    // In single precision 0.7 x 10 is 7; in double precision it would fall just short.
    const Case cases[] = {{1.5f, 7, 20, "x13", "19"}, {1.5f, 0, 20, "x20", "30"}, {1.5f, 19, 20, "x1", "1"},
                          {1.5f, 20, 20, "x0", "0"},  {1.5f, 1, 30, "x29", "43"}, {0.7f, 10, 20, "x10", "7"}};
    GoHome();
    for (const Case& row : cases) {
        Data().DataHolder.EnergyToCrystalPriceFactor = row.Factor;
        Player().MaxEnergy = row.Maximum;
        OpenWith(row.Energy);
        EXPECT_EQ(TextOf("RefillEnergyOffer/Amount"), row.Amount);
        EXPECT_EQ(TextOf("RefillEnergy/Price"), row.Price) << row.Amount;
    }
}

TEST_F(EnergyStoreTest, VideosPayThePromotionThenTwoBattlesAndThenGiveWayToCrystals) {
    GoHome();
    // One promotional video and two videos in total: the first pays 20, the second the usual 4,
    // and then the offer is gone.
    Records().RewardedVideoPromoCount = 1;
    Player().EnergyRewardedVideoCount = 2;
    Player().SetCrystals(4);
    for (const int paid : {20, 4}) {
        OpenWith(0);
        EXPECT_FALSE(Shows("BuyOneBattle"));
        EXPECT_EQ(Shows("WatchEnergyVideoOffer/Promotion"), paid == 20);
        EXPECT_EQ(TextOf("WatchEnergyVideoOffer/Amount"), fmt::format("x{}", paid));
        Play("tap WatchEnergyVideo");
        SitOutVideo();
        EXPECT_EQ(Player().Energy, paid);
        EXPECT_EQ(StoredText("RewardedVideoPromo"), "0");
        EXPECT_FALSE(Shows("RefillEnergy"));
    }

    OpenWith(0);
    EXPECT_FALSE(Shows("WatchEnergyVideo"));
    // Called directly, as if a video had ended after the allowance was used up. It must pay
    // nothing, so the energy of 2 below comes from the purchase alone, which takes the 4 crystals.
    EnergyBuyPanel::Reward();
    Play("wait-text \"No more videos today\"\n tap InfoBox/Ok\n tap BuyOneBattle\n wait 0.2");
    EXPECT_EQ(Player().Energy, 2);
    EXPECT_EQ(Player().Crystals, 0);
}

TEST_F(EnergyStoreTest, TapsWhileARefillWaitsInTheQueueBuyItOnce) {
    GoHome();
    Player().SetCrystals(1'000);
    OpenWith(0);
    const int price = std::stoi(TextOf("RefillEnergy/Price"));
    Backend().Slow(1.0f);
    // Both calls come before the slow backend has answered; the second must not queue another
    // purchase.
    EnergyBuyPanel::Instance->Button_RefillEnergy();
    EnergyBuyPanel::Instance->Button_RefillEnergy();
    Drain();
    EXPECT_EQ(Player().Crystals, 1'000 - price);
    EXPECT_EQ(Player().Energy, Player().MaxEnergy);
}

TEST_F(EnergyStoreTest, TheGiftRefillsOnceAndClosesEvenWithoutACounter) {
    Player().SetEnergy(3);
    Save();
    PrefsManager::SetFinishedTutorial(true);
    GoHome();
    EXPECT_EQ(TextOf("EnergyGift/Amount"), "+20");
    // A refill and not an addition: 3 becomes 20 and not 23, although the label says +20.
    EXPECT_EQ(Player().Energy, 20);

    // The burst has no counter to fly to, but the popup must close all the same.
    EnergyBarUI::FindActive()->GetObject().SetActive(false);
    Play("tap CollectEnergyGift\n expect-no CollectEnergyGift");
    EXPECT_TRUE(All<ItemBurstEffect>().empty());
    GoHome();
    EXPECT_FALSE(Shows("CollectEnergyGift"));
}

} // namespace
} // namespace Quorvex
