#pragma once

#include "base/JsonFields.h"
#include "engine/routines/Task.h"
#include "platform/store/Store.h"

namespace Quorvex {

/// What the sandbox store knows of one product, as a real one would from its publisher.
struct SandboxListing {
    std::string ProductID;
    /// A localization key.
    std::string Title;
    std::string Price;

    JSON_FIELDS(ProductID, Title, Price)
};

/// The store of a desktop, which has none; it charges no money. It answers on a later frame, and keeps its purchases in
/// a file. One that has not been confirmed is handed over again at each start, and in place of buying its product anew.
class SandboxStore final : public Platform::Store, Platform::StoreController, Platform::StoreExtensions {
public:
    SandboxStore(std::string folder, std::vector<SandboxListing> listings)
        : _folder(std::move(folder)), _listings(std::move(listings)) {}

    void Initialize(Platform::StoreListener& listener, std::vector<Platform::ProductDefinition> configuration) override;

    int PendingCount() const { return static_cast<int>(_ledger.Pending.size()); }

    /// For scripts and tests: starting up and buying fail.
    bool Down = false;

private:
    /// Transactions by product id.
    struct Ledger {
        int Transactions = 0;
        std::map<std::string, std::string> Pending;
        std::map<std::string, std::string> Owned;

        JSON_FIELDS(Transactions, Pending, Owned)
    };

    const std::vector<Platform::Product>* Products() const override { return &_products; }
    void InitiatePurchase(const std::string& productID) override { Sell(productID); }
    void ConfirmPendingPurchase(const Platform::Product& product) override;

    Engine::Task<> Connect(std::vector<Platform::ProductDefinition> configuration);
    Engine::Task<> Sell(std::string productID);
    void Deliver(const Platform::Product& product);
    Platform::Product Describe(Platform::ProductDefinition definition) const;
    Base::Result<> ReadLedger();
    bool WriteLedger(const Ledger& ledger) const;
    void TakeLedger(Ledger ledger);
    std::string LedgerPath() const { return _folder + "/purchases.json"; }

    std::string _folder;
    std::vector<SandboxListing> _listings;
    Platform::StoreListener* _listener = nullptr;
    std::vector<Platform::Product> _products;
    Ledger _ledger;
};

} // namespace Quorvex
