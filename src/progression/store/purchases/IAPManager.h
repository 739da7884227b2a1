#pragma once

#include "core/framework/PersistentSceneSingleton.h"
#include "platform/store/Store.h"

namespace Quorvex {

/// One product of the catalogue, as it is registered with the store.
struct IAPProduct {
    std::string ProductID;
    std::string GooglePlayID;
    std::string AppleStoreID;
    Platform::ProductType ProductType = Platform::ProductType::Consumable;
};

/// Registers the shop's real-money products with the store, names their prices and starts purchases. What has been
/// bought goes to `IAPManagerPurchaseEvents`, and stays pending with the store until that has granted it.
class IAPManager : public PersistentSceneSingleton<IAPManager>, public Platform::StoreListener {
public:
    /// After each login. A store that fails is tried again every three seconds.
    void InitializePurchasing();
    bool IsInitialized() const;

    /// The store's own text; "??" while there is no store.
    std::string GetPrice(const std::string& productID) const;
    /// Does nothing while there is no store.
    void BuyProduct(const std::string& productId);
    /// Restores nothing: the backend keeps what was bought.
    void RestorePurchases() const;
    void ConfirmPendingPurchase(const Platform::Product& product);
    /// By its `GooglePlayID`; null when there is none.
    const IAPProduct* GetIAPProduct(const std::string& id) const;

    void OnInitializeFailed(Platform::InitializationFailureReason reason) override;
    Platform::PurchaseProcessingResult ProcessPurchase(const Platform::Product& product) override;
    void OnPurchaseFailed(const Platform::Product& product, Platform::PurchaseFailureReason reason) override;
    void OnInitialized(Platform::StoreController& storeController, Platform::StoreExtensions& storeExtensions) override;
    void OnInitializeFailed(Platform::InitializationFailureReason, const std::string&) override {}

    /// In the order of their registration.
    std::vector<IAPProduct> IAPProducts;
    /// The store has answered, with or without success.
    bool Initialized = false;
    bool InitSuccessfull = false;

private:
    const Platform::Product* FindProduct(const std::string& productID) const;
    static std::string GetFallbackPrice(const std::string& productID);
    Engine::Routine Coroutine_Retry();

    // The store owns these.
    Platform::StoreController* controller = nullptr;
    Platform::StoreExtensions* extensions = nullptr;
};

} // namespace Quorvex
