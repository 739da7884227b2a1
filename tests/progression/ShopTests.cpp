/*
 * Drives the shop from catalogue to payout: what an item shows, what the sandbox store charges
 * for, and what the player finally holds. Most tests call OpenShop, which starts purchasing and
 * loads the shop scene, then tap through a purchase by script. A purchase counts as pending in the
 * store until its grant has succeeded, so PendingCount tells a paid order from a delivered one.
 * Catalogue data, language and backend behaviour are set before the step that reads them.
 */
#include "base/Log.h"
#include "base/NumberFormat.h"
#include "core/localization/Localization.h"
#include "online/backend/PlayfabManagerOffline.h"
#include "progression/store/purchases/IAPManager.h"
#include "progression/store/sandbox/SandboxStore.h"
#include "progression/store/shop/NewYearPromotionPopup.h"
#include "tests/support/HomeTest.h"

namespace Quorvex {
namespace {

class ShopTest : public HomeTest {
protected:
    static IAPManager& Purchases() { return *IAPManager::Instance; }
    // The cast is to a reference, so it throws std::bad_cast if another kind of store is
    // registered.
    static SandboxStore& Store() { return dynamic_cast<SandboxStore&>(Engine::Service<Platform::Store>()); }

    // Purchasing is initialised only after DataLoaded is set, and gets two steps before the shop
    // scene loads on top of it.
    void OpenShop() {
        Client().DataLoaded = true;
        Purchases().InitializePurchasing();
        Game().Step(2);
        Engine::Scenes::Get().LoadNow(SceneNames::Shop);
        Game().Step(2);
    }

    void Buy(const std::string& product) { Play("tap " + product + "\n tap ConfirmPurchase\n wait 0.3"); }
};

// The offer's amount is 75 * 1.5 = 112.5, cut to 112. The same whole number has to appear on the
// card and arrive in the balance, with the plain 75 beside it and no multiplier shown.
TEST_F(ShopTest, ASpecialOfferGoesBeforeTheDoublingAndPaysWhatItShows) {
    ShopItemData& pack = Data().DataHolder.ShopItemsCrystals.at(0);
    pack.Value = 75;
    pack.IsSpecialOffer = true;
    pack.SpecialOfferMultiplyerValue = 1.5f;
    OpenShop();
    EXPECT_EQ(TextOf("crystals_1/Amount"), "112");
    EXPECT_EQ(TextOf("crystals_1/Worse"), "75");
    EXPECT_FALSE(Shows("crystals_1/Multiplier"));
    EXPECT_EQ(TextOf("skip_ads_1/Amount"), "20");

    const int before = Player().Crystals;
    Buy("crystals_1");
    EXPECT_EQ(Player().Crystals - before, 112);
}

// The price takes the whole balance of 40, which pins the boundary: a balance equal to the price
// is enough and ends at exactly 0.
TEST_F(ShopTest, CoinsCanBeBoughtWithTheLastCrystal) {
    Player().SetCrystals(40);
    Save();
    const int before = Player().Coins;
    OpenShop();
    Play("tap coins_1");
    EXPECT_EQ(StoredCoins() - before, 5000);
    EXPECT_EQ(Player().Crystals, 0);
}

TEST_F(ShopTest, RetriesRegisterTheCatalogueOnceAndUnlistedProductsFallBack) {
    // Both additions go in before purchasing is initialised, because the products are gathered
    // from this data.
    Data().DataHolder.ShopItemsCrystals.push_back({.MoneyPrice = 4.99f, .StoreID = "unlisted_crystals"});
    Data().DataHolder.ShopItemsSkipAds.push_back({.MoneyPrice = 4.99f, .StoreID = "unlisted_skips"});
    Play("store down\n allow-error PurchasingUnavailable");
    Purchases().InitializePurchasing();
    // Counted after the first attempt, so a retry that registered the catalogue again would show
    // up as a larger number later.
    const std::size_t products = Purchases().IAPProducts.size();
    Play("wait 7");
    EXPECT_TRUE(Purchases().Initialized);
    EXPECT_EQ(Purchases().GetPrice("crystals_1"), "??");

    Play("store up\n wait 3");
    EXPECT_EQ(Purchases().IAPProducts.size(), products);
    EXPECT_EQ(Purchases().GetIAPProduct("quorvex.progress_boost")->ProductType, Platform::ProductType::NonConsumable);
    EXPECT_EQ(Purchases().GetPrice("crystals_1"), "$0.99");
    // A product the store does not list falls back to its MoneyPrice for crystals, but to an empty
    // text for skipped ads.
    EXPECT_EQ(Purchases().GetPrice("unlisted_crystals"), "4.99 USD");
    EXPECT_EQ(Purchases().GetPrice("unlisted_skips"), "");
}

TEST_F(ShopTest, RestoringOnlyComplainsWhileThereIsNoStore) {
    // Counts only the exact refusal line. The count must stay at 1 after the second call, which
    // runs with the store initialised.
    int complaints = 0;
    const Base::Log::Subscription log([&](Base::Log::Level, std::string_view line) {
        complaints += line == "RestorePurchases FAIL. Not initialized." ? 1 : 0;
    });
    Purchases().RestorePurchases();
    EXPECT_EQ(complaints, 1);
    OpenShop();
    Purchases().RestorePurchases();
    EXPECT_EQ(complaints, 1);
}

TEST_F(ShopTest, TheBoostsShareSitsWhereEachLanguagePutsIt) {
    const std::string percentage = Base::FormatGeneral(Data().DataHolder.ProgressBoost) + "%";
    const std::pair<const char*, std::string> notes[] = {{"EN", "Rewards Increased by " + percentage},
                                                         {"DE", "Belohnungen steigen um " + percentage},
                                                         {"JP", "報酬" + percentage + "アップ"}};
    for (const auto& [language, note] : notes) {
        // The language is set before the shop is loaded, so that the card's texts are built in it.
        Localization::SetLanguage(language);
        OpenShop();
        EXPECT_EQ(TextOf("progress_boost/Note"), note);
    }
    // The language is set through a static call and not on the fixture, so it is put back by hand.
    Localization::SetLanguage("EN");
}

TEST_F(ShopTest, TheBoostIsConfirmedOnlyWhenGrantedAndNeverSoldTwice) {
    OpenShop();
    const std::string percentage = Base::FormatGeneral(Data().DataHolder.ProgressBoost) + "%";
    EXPECT_EQ(TextOf("progress_boost/Note"), "Rewards Increased by " + percentage);
    // The call itself succeeds with status 200, yet the result says that the boost was not
    // granted. The order must then stay pending and no confirmation may appear.
    Backend().AnswerWith(Protocol::WireReply{
        .Status = 200,
        .Body = R"({"code": 200, "status": "OK", "data": {"FunctionResult": {"progressBoost": false}}})"});
    Buy("progress_boost");
    EXPECT_EQ(Store().PendingCount(), 1);
    EXPECT_FALSE(Shows("InfoBox/Ok"));

    Backend().Up();
    // No ConfirmPurchase this time: the tap finishes the order that is already paid for instead of
    // starting a second one.
    Play("tap progress_boost\n wait-text \"Purchase Successful!\"");
    EXPECT_TRUE(Player().ProgressBoost);
    EXPECT_EQ(Store().PendingCount(), 0);
}

TEST_F(ShopTest, APurchaseThatIsHandedOverAgainDuringItsGrantPaysOnce) {
    OpenShop();
    const int before = Player().Crystals;
    // With answers slowed to 2 seconds and Buy waiting only 0.3, the second BuyProduct lands while
    // the first grant is still under way. A double grant would give 320 instead of 160.
    Backend().Slow(2.0f);
    Buy("crystals_1");
    Purchases().BuyProduct("crystals_1");
    Play("wait 6");
    EXPECT_EQ(Player().Crystals - before, 160);
    EXPECT_EQ(Store().PendingCount(), 0);
}

TEST_F(ShopTest, PurchasesStayPendingWhileTheOfflineClientServes) {
    OpenShop();
    PlayfabManagerOffline::TakeOver();
    Data().GameDataID = "GameData";
    Purchases().BuyProduct("skip_ads_1");
    Play("tap ConfirmPurchase\n wait 1");
    EXPECT_EQ(Store().PendingCount(), 1);

    // Once the online client is back and logged in, the pending order is granted without another
    // tap.
    Finish(PlayfabManagerOffline::HandOver());
    Play("wait-login");
    EXPECT_EQ(Store().PendingCount(), 0);
    EXPECT_EQ(Player().SkipAds, 20);
}

TEST_F(ShopTest, TheHomeScreenAsksForAReviewAtOneLevelAndItsPromotionLeadsToTheShop) {
    std::vector<int> askedAt;
    const Base::Log::Subscription log([&](Base::Log::Level, std::string_view line) {
        if (line.find("review the game") != std::string_view::npos) {
            askedAt.push_back(Player().ProgressLevel);
        }
    });
    // Levels on both sides of 10 show that the request is tied to that one level, not to reaching
    // it or passing it.
    for (const int level : {9, 10, 11}) {
        Player().ProgressLevel = level;
        GoHome();
    }
    EXPECT_EQ(askedAt, std::vector{10});

    NewYearPromotionPopup::Instance->Open();
    Play("tap OpenShop\n wait-scene ShopScene");
}

} // namespace
} // namespace Quorvex
