/*
 * Builds the product catalogue from the shop tables, hands it to the platform's store and keeps
 * the controller that comes back, through which prices are read and purchases begin. A failed
 * start goes through Coroutine_Retry back to InitializePurchasing, until OnInitialized sets the
 * controller. BuyProduct starts a purchase; the store answers in ProcessPurchase or
 * OnPurchaseFailed. The grant itself runs in IAPManagerPurchaseEvents, which calls
 * ConfirmPendingPurchase here once the backend has added the goods.
 */
#include "progression/store/purchases/IAPManager.h"

#include "base/Log.h"
#include "base/NumberFormat.h"
#include "online/analytics/FirebaseManager.h"
#include "progression/store/StoreSupport.h"
#include "progression/store/purchases/IAPManagerPurchaseEvents.h"

namespace Quorvex {
namespace {

using Customer::Tables;
using Platform::Product;
using Platform::ProductType;

constexpr float RetrySeconds = 3.0f;
constexpr const char* UnknownPrice = "??";

template <class Offer>
void AddProducts(std::vector<IAPProduct>& products, const std::vector<Offer>& offers, ProductType type) {
    for (const Offer& offer : offers) {
        products.push_back({offer.StoreID, offer.GooglePlayID, offer.AppleStoreID, type});
    }
}

// The shop tables' StoreID is the ID the game uses on every platform, and the two other IDs are
// the names of the same product in each store.
Platform::ProductDefinition DefinitionOf(const IAPProduct& product) {
    return {.ID = product.ProductID,
            .Type = product.ProductType,
            .StoreIDs = {{Platform::Store::GooglePlay, product.GooglePlayID},
                         {Platform::Store::AppleAppStore, product.AppleStoreID}}};
}

void CrashLog(std::string_view line) {
    FirebaseManager::Instance->LogAnError(line);
}

} // namespace

// Stricter than the field Initialized, which a failed start sets as well: this needs a controller
// and the persistent data.
bool IAPManager::IsInitialized() const {
    return controller != nullptr && PersistentData::Instance;
}

void IAPManager::InitializePurchasing() {
    if (IsInitialized()) {
        return;
    }
    // Each retry builds the list again, so without this the products of the failed attempt would
    // be registered twice.
    IAPProducts.clear();
    AddProducts(IAPProducts, Tables().ShopItemsCrystals, ProductType::Consumable);
    AddProducts(IAPProducts, Tables().ShopItemsSkipAds, ProductType::Consumable);
    AddProducts(IAPProducts, Tables().MaxEnergyBoostData, ProductType::Consumable);
    AddProducts(IAPProducts, Tables().ProgressBoostData, ProductType::NonConsumable);

    std::vector<Platform::ProductDefinition> configuration;
    std::ranges::transform(IAPProducts, std::back_inserter(configuration), DefinitionOf);
    Engine::Service<Platform::Store>().Initialize(*this, std::move(configuration));
}

void IAPManager::OnInitialized(Platform::StoreController& storeController, Platform::StoreExtensions& storeExtensions) {
    Initialized = true;
    InitSuccessfull = true;
    controller = &storeController;
    extensions = &storeExtensions;
}

void IAPManager::OnInitializeFailed(Platform::InitializationFailureReason reason) {
    Initialized = true;
    InitSuccessfull = false;
    Base::Log::Error("{}", Base::EnumName(reason));
    // Drops a retry that is still waiting, so that repeated failures leave one timer and not
    // several.
    StopAllRoutines();
    StartRoutine(Coroutine_Retry());
}

Engine::Routine IAPManager::Coroutine_Retry() {
    co_await Engine::Seconds(RetrySeconds);
    InitializePurchasing();
}

// Needs a controller, which it uses unchecked; callers test for it first. Null means either that
// the store has no product list or that the ID is not in it.
const Product* IAPManager::FindProduct(const std::string& productID) const {
    const std::vector<Product>* products = controller->Products();
    const auto idOf = [](const Product& product) -> const std::string& { return product.Definition.ID; };
    return products != nullptr ? FindBy(*products, idOf, productID) : nullptr;
}

std::string IAPManager::GetPrice(const std::string& productID) const {
    if (!InitSuccessfull) {
        CrashLog("IAP not initializad succesfully");
        return UnknownPrice;
    }
    if (controller == nullptr) {
        CrashLog("IAP not initializad succesfully. Controller is null");
        return UnknownPrice;
    }
    const Product* product = FindProduct(productID);
    // Asked before the product itself, because FindProduct returns null for a missing list too and
    // the log would then blame the ID.
    if (controller->Products() == nullptr) {
        CrashLog("IAP Products are null " + productID);
    } else if (product == nullptr) {
        CrashLog("Cant find product with id " + productID);
    } else if (!product->Metadata) {
        CrashLog("Product dosnt have metadata " + productID);
    } else {
        return product->Metadata->LocalizedPriceString;
    }
    return GetFallbackPrice(productID);
}

// Knows only the crystal packs: one with a MoneyPrice of 4.99 gives "4.99 USD", while the ID of
// any other kind of product is logged and gives an empty text.
std::string IAPManager::GetFallbackPrice(const std::string& productID) {
    if (!PersistentData::Instance) {
        CrashLog("Data Holder is null in GetPrice");
    } else if (Tables().ShopItemsCrystals.empty()) {
        CrashLog("ShopItemCrystal is Null in get price");
    } else if (const ShopItemData* pack = FindBy(Tables().ShopItemsCrystals, &ShopItemData::StoreID, productID)) {
        return Base::FormatGeneral(pack->MoneyPrice) + " USD";
    } else {
        CrashLog("itemData is Null in get price");
    }
    return {};
}

void IAPManager::BuyProduct(const std::string& productId) {
    if (!IsInitialized()) {
        return;
    }
    const Product* product = FindProduct(productId);
    const bool isBoost = FindBy(Tables().ProgressBoostData, &ProgressBoostShopItemData::StoreID, productId) != nullptr;
    // A progress boost is the one non-consumable here. When the store already holds a receipt for
    // it, the grant is run again from that receipt instead of starting another payment.
    if (product != nullptr && product->HasReceipt && isBoost) {
        IAPManagerPurchaseEvents::ProcessPurchase(*product);
    } else {
        controller->InitiatePurchase(productId);
    }
}

Platform::PurchaseProcessingResult IAPManager::ProcessPurchase(const Product& product) {
    IAPManagerPurchaseEvents::ProcessPurchase(product);
    // Returned while the grant may still be waiting for the backend. Reporting the purchase as
    // complete here would close it before the goods are added.
    return Platform::PurchaseProcessingResult::Pending;
}

void IAPManager::OnPurchaseFailed(const Product&, Platform::PurchaseFailureReason) {
    Customer::Tell("Error", "Failed to purchase product");
}

void IAPManager::ConfirmPendingPurchase(const Product& product) {
    controller->ConfirmPendingPurchase(product);
}

void IAPManager::RestorePurchases() const {
    if (!InitSuccessfull) {
        Base::Log::Info("RestorePurchases FAIL. Not initialized.");
    }
}

// The result points into IAPProducts, so it must not be kept across an InitializePurchasing that
// rebuilds the list.
const IAPProduct* IAPManager::GetIAPProduct(const std::string& id) const {
    return FindBy(IAPProducts, &IAPProduct::GooglePlayID, id);
}

} // namespace Quorvex
