/*
 * Grants a purchase by offering it in turn to four kinds of goods, each of which looks for the
 * product's ID in its own table and returns at once when it is not there. A match puts up a
 * loading overlay and asks PlayfabManager for the goods; the success callback then confirms the
 * purchase with the store and logs the sale. The set underWay holds the transactions in progress,
 * so a purchase delivered again meanwhile does not start a second grant.
 */
#include "progression/store/purchases/IAPManagerPurchaseEvents.h"

#include "online/analytics/FirebaseManager.h"
#include "online/backend/PlayfabManager.h"
#include "progression/rewards/RewardsPresentation.h"
#include "progression/store/StoreSupport.h"
#include "progression/store/adverts/AdManager.h"
#include "progression/store/purchases/IAPManager.h"
#include "progression/store/shop/ShopItemCrystals.h"
#include "progression/store/shop/SkipAdShopButton.h"

#include <set>

namespace Quorvex {
namespace {

using namespace Customer;
using Platform::Product;

constexpr int FirstPurchaseFactor = 2;

/// The transactions that are being granted.
Engine::PerRun<std::set<std::string>> underWay;

PlayfabManager& Client() {
    return *PlayfabManager::Instance;
}

/// The offline client could not keep what was paid for.
bool HasOnlinePlayer() {
    // Instance is tested first because Client() dereferences it.
    return PlayfabManager::Instance && !Client().IsOffline() && Client().LoggedIn && Client().DataLoaded;
}

template <class Offer>
const Offer* OfferOf(const Product& product, const std::vector<Offer>& table) {
    return FindBy(table, &Offer::StoreID, product.Definition.ID);
}

void LogSale(const std::string& name, const Product& product) {
    FirebaseManager::Instance->LogMoneyProduct(name, IAPManager::Instance->GetPrice(product.Definition.ID));
}

// The shared ending of both boosts, to be called only after the backend has granted them:
// confirming tells the store that the purchase is settled.
void FinishBoost(const Product& product, const std::string& name, const char* overlay, const char* messageKey) {
    IAPManager::Instance->ConfirmPendingPurchase(product);
    Tell("Purchase Successful!", messageKey);
    Client().DeactivateServerLoadingFullScreen(overlay);
    LogSale(name, product);
}

/// The first purchase takes the doubling off the packs of both kinds.
void RefreshPackTiles() {
    for (ShopItemCrystals* tile : PersonalUtility::FindComponentsInScene<ShopItemCrystals>()) {
        tile->Refresh();
    }
    for (SkipAdShopButton* tile : PersonalUtility::FindComponentsInScene<SkipAdShopButton>()) {
        tile->Refresh();
    }
}

// The product is a copy in this coroutine's frame, and the callbacks refer to that frame, which
// lives on while AddRewards is awaited. The table comes as a pointer, so it is not copied and has
// to outlast the lookup.
template <class Goods>
Engine::Task<> BuyPack(Product product, const std::vector<ShopItemData>* table, const char* overlay) {
    const ShopItemData* pack = OfferOf(product, *table);
    if (pack == nullptr) {
        co_return;
    }
    // The amount is fixed here, before MadeFirstPurchase runs, so a first purchase is granted and
    // shown with its doubling.
    const RewardList goods{std::make_shared<Goods>(IAPManagerPurchaseEvents::AmountOf(*pack))};
    const auto onGranted = [&, title = pack->Title] {
        IAPManager::Instance->ConfirmPendingPurchase(product);
        if (RewardsPresentation::Instance) {
            RewardsPresentation::Instance->Open(goods);
        }
        // Has to come before the tiles are refreshed, or they would still be drawn with the
        // doubled amounts.
        Client().MadeFirstPurchase();
        RefreshPackTiles();
        LogSale(title, product);
        Client().DeactivateServerLoadingFullScreen(overlay);
    };
    const auto onRefused = [&] {
        if (InfoBox::Instance) {
            InfoBox::Instance->Show("Error", "Purchase failed!\n" + product.Definition.ID);
        }
        Client().DeactivateServerLoadingFullScreen(overlay);
    };
    Client().ActivateServerLoadingFullScreen(overlay);
    co_await Client().AddRewards(BundleRewards(goods), false, onGranted, onRefused);
}

} // namespace

// A special offer of 50 with a multiplier of 1.25 gives 62, as the fraction of 62.5 is cut off. An
// ordinary pack of 100 gives 200 until the first purchase is made and 100 afterwards; a special
// offer is never doubled on top.
int IAPManagerPurchaseEvents::AmountOf(const ShopItemData& pack) {
    if (pack.IsSpecialOffer) {
        return static_cast<int>(pack.SpecialOfferMultiplyerValue * static_cast<float>(pack.Value));
    }
    return PersistentData::Instance->FirstPurchaseMade ? pack.Value : FirstPurchaseFactor * pack.Value;
}

// Takes the product by value, since the caller returns to the store while this is still waiting.
Engine::Task<> IAPManagerPurchaseEvents::ProcessPurchase(Product product) {
    // The insertion is both the test and the mark: for an ID already in the set it changes nothing
    // and reports false.
    if (!underWay->insert(product.TransactionID).second) {
        co_return;
    }
    co_await Engine::WaitUntil(HasOnlinePlayer);
    co_await BuyProgressBoost(product);
    co_await BuyCrystals(product);
    co_await BuyMaxEnergyBoost(product);
    co_await BuySkipAds(product);
    // Reached after a refusal as well, so that a later delivery of the same transaction can try
    // again.
    underWay->erase(product.TransactionID);
}

Engine::Task<> IAPManagerPurchaseEvents::BuyProgressBoost(Product product) {
    static constexpr const char* Overlay = "BuyProgressBoost";
    if (OfferOf(product, Tables().ProgressBoostData) == nullptr) {
        co_return;
    }
    Client().ActivateServerLoadingFullScreen(Overlay);
    co_await Client().ProgressBoost([&product] {
        // This call reports a refusal as a success that leaves the flag off.
        if (Player().ProgressBoost) {
            FinishBoost(product, "ProgressBoost", Overlay, "Your progrees boost has been activated.");
        }
    });
}

Engine::Task<> IAPManagerPurchaseEvents::BuyMaxEnergyBoost(Product product) {
    static constexpr const char* Overlay = "BuyMaxEnergyBoost";
    const MaxEnergyBoostItemData* offer = OfferOf(product, Tables().MaxEnergyBoostData);
    if (offer == nullptr) {
        co_return;
    }
    Client().ActivateServerLoadingFullScreen(Overlay);
    // The title is copied into the callback, which therefore does not need the table row once the
    // backend answers.
    co_await Client().MaxEnergyIncrease(offer->EnergyValue, [&product, title = offer->Title] {
        FinishBoost(product, title, Overlay, "Your maximum energy has been increased.");
    });
}

Engine::Task<> IAPManagerPurchaseEvents::BuyCrystals(Product product) {
    return BuyPack<CrystalReward>(std::move(product), &Tables().ShopItemsCrystals, "BuyCrystals");
}

Engine::Task<> IAPManagerPurchaseEvents::BuySkipAds(Product product) {
    return BuyPack<SkipAdsReward>(std::move(product), &Tables().ShopItemsSkipAds, "BuySkipAds");
}

void IAPManagerPurchaseEvents::RemoveAds() {
    AdManager::Instance->RemoveAds();
}

} // namespace Quorvex
