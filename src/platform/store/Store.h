#pragma once

#include "base/EnumNames.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

enum class ProductType { Consumable, NonConsumable };

struct ProductDefinition {
    /// The game's own id.
    std::string ID;
    ProductType Type = ProductType::Consumable;
    /// The product's id in each store, by the store's name.
    std::map<std::string, std::string> StoreIDs;
};

struct ProductMetadata {
    std::string LocalizedPriceString;
};

struct Product {
    ProductDefinition Definition;
    /// Nothing for a product that the store does not sell.
    std::optional<ProductMetadata> Metadata;
    /// It is owned, or its purchase is pending.
    bool HasReceipt = false;
    /// Tells one purchase of it from another.
    std::string TransactionID;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };
ENUM_NAMES(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable)

enum class PurchaseFailureReason { PurchasingUnavailable, ProductUnavailable, UserCancelled };
enum class PurchaseProcessingResult { Complete, Pending };

/// The handle of a store that has been initialised.
class StoreController {
public:
    virtual ~StoreController() = default;

    /// In the order of their registration. Null when the store has sent no list.
    virtual const std::vector<Product>* Products() const = 0;
    virtual void InitiatePurchase(const std::string& productID) = 0;
    /// Until this is called, the store hands the purchase over again and again.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

/// The root of whatever one store offers beyond the common operations.
class StoreExtensions {
public:
    virtual ~StoreExtensions() = default;
};

/// Hears the store, on the main thread and never within a call to it.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
    /// Follows the notice without a message.
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
};

/// The platform's store for purchases with real money.
class Store {
public:
    static constexpr const char* GooglePlay = "GooglePlay";
    static constexpr const char* AppleAppStore = "AppleAppStore";

    virtual ~Store() = default;

    /// The listener must last for the run.
    virtual void Initialize(StoreListener& listener, std::vector<ProductDefinition> configuration) = 0;
};

} // namespace Platform
