/*
 * Runs purchases against a ledger file and reports their outcomes to the listener given to
 * Initialize. Connect reads the ledger, builds the product list and hands over what is still
 * pending; Sell asks the player, records a pending transaction and delivers it. A transaction
 * leaves Pending once the listener completes it. The product list repeats ledger state, so changes
 * made after the start go through TakeLedger, which describes each product anew.
 */
#include "progression/store/sandbox/SandboxStore.h"

#include "base/Files.h"
#include "base/Log.h"
#include "progression/store/StoreSupport.h"
#include "progression/store/sandbox/SandboxPurchaseDialog.h"

namespace Quorvex {

using namespace Platform;

void SandboxStore::Initialize(StoreListener& listener, std::vector<ProductDefinition> configuration) {
    _listener = &listener;
    Connect(std::move(configuration));
}

Engine::Task<> SandboxStore::Connect(std::vector<ProductDefinition> configuration) {
    co_await Engine::NextFrame();
    // Down is tested first, so a store that is down does not touch the ledger file.
    if (const Base::Result<> opened = Down ? Base::Error{"The store is down."} : ReadLedger(); !opened) {
        _listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        _listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, opened.Message());
        co_return;
    }
    _products.clear();
    for (const ProductDefinition& definition : configuration) {
        _products.push_back(Describe(definition));
    }
    _listener->OnInitialized(*this, *this);
    // Runs after OnInitialized, so the listener has been given the controller before a leftover
    // purchase reaches it. A pending id that the configuration does not name stays in the ledger
    // undelivered.
    for (const ProductDefinition& definition : configuration) {
        if (_ledger.Pending.contains(definition.ID)) {
            Deliver(Describe(definition));
        }
    }
}

Engine::Task<> SandboxStore::Sell(std::string productID) {
    co_await Engine::NextFrame();
    const auto idOf = [](const Product& product) -> const std::string& { return product.Definition.ID; };
    const Product* registered = FindBy(_products, idOf, productID);
    const SandboxListing* listing = FindBy(_listings, &SandboxListing::ProductID, productID);
    if (registered == nullptr || listing == nullptr) {
        _listener->OnPurchaseFailed({.Definition = {.ID = productID}}, PurchaseFailureReason::ProductUnavailable);
        co_return;
    }
    // A copy, because `registered` points into `_products`, whose elements TakeLedger overwrites,
    // and this coroutine is suspended while the question is open.
    const Product product = *registered;
    if (Down) {
        _listener->OnPurchaseFailed(product, PurchaseFailureReason::PurchasingUnavailable);
        co_return;
    }
    // A receipt means that the ledger already holds the product, pending or owned, so it is
    // delivered again without a question.
    if (product.HasReceipt) {
        Deliver(product);
        co_return;
    }

    const Engine::Completion<bool> answered;
    SandboxPurchaseDialog::Instance->Ask(listing->Title, listing->Price, answered);
    const bool accepted = co_await answered.GetTask();
    co_await Engine::NextFrame();
    if (!accepted) {
        _listener->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
        co_return;
    }
    // Changes a copy, so a failed write leaves the ledger in memory as it was, counter included.
    // With Transactions at 4, the new purchase gets the id "5".
    Ledger ledger = _ledger;
    ledger.Pending[productID] = std::to_string(++ledger.Transactions);
    if (!WriteLedger(ledger)) {
        _listener->OnPurchaseFailed(product, PurchaseFailureReason::PurchasingUnavailable);
        co_return;
    }
    TakeLedger(std::move(ledger));
    // Described anew, as `product` was copied before the purchase and carries no receipt or
    // transaction id.
    Deliver(Describe(product.Definition));
}

// With an answer other than Complete the purchase stays pending until the listener calls
// ConfirmPendingPurchase.
void SandboxStore::Deliver(const Product& product) {
    if (_listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete) {
        ConfirmPendingPurchase(product);
    }
}

void SandboxStore::ConfirmPendingPurchase(const Product& product) {
    Ledger ledger = _ledger;
    ledger.Pending.erase(product.Definition.ID);
    // Only a non-consumable moves to Owned and so keeps its receipt. Other types leave nothing
    // behind but the counter and can be bought again.
    if (product.Definition.Type == ProductType::NonConsumable) {
        ledger.Owned[product.Definition.ID] = product.TransactionID;
    }
    // Even when it cannot be written, this run must not hand the purchase over again.
    WriteLedger(ledger);
    TakeLedger(std::move(ledger));
}

Product SandboxStore::Describe(ProductDefinition definition) const {
    Product product{.Definition = std::move(definition)};
    const std::string& id = product.Definition.ID;
    if (const SandboxListing* listing = FindBy(_listings, &SandboxListing::ProductID, id)) {
        product.Metadata = {listing->Price};
    }
    // Pending comes last, so its transaction id wins when a product stands in both maps.
    for (const auto* transactions : {&_ledger.Owned, &_ledger.Pending}) {
        if (const auto transaction = transactions->find(id); transaction != transactions->end()) {
            product.HasReceipt = true;
            product.TransactionID = transaction->second;
        }
    }
    return product;
}

Base::Result<> SandboxStore::ReadLedger() {
    if (!Base::Files::Exists(LedgerPath())) {
        return Base::Files::EnsureWritableFolder(_folder);
    }
    const Base::Result<std::string> text = Base::Files::Read(LedgerPath());
    if (!text) {
        return text.GetError();
    }
    if (const Base::Result<Ledger> ledger = Base::FromJsonText<Ledger>(*text)) {
        _ledger = *ledger;
        return {};
    }
    // Text that cannot be parsed stops the store only if the file cannot be set aside. Otherwise
    // the store opens with `_ledger` unchanged.
    const Base::Result<std::string> kept = Base::Files::SetAside(LedgerPath());
    if (!kept) {
        return kept.GetError();
    }
    Base::Log::Warning("The sandbox store's purchases cannot be read; they are kept in {}", *kept);
    return {};
}

bool SandboxStore::WriteLedger(const Ledger& ledger) const {
    const Base::Result<> written = Base::Files::Write(LedgerPath(), Base::ToJsonText(ledger));
    if (!written) {
        Base::Log::Error("The sandbox store cannot keep its purchases: {}", written.Message());
    }
    return written.Ok();
}

void SandboxStore::TakeLedger(Ledger ledger) {
    _ledger = std::move(ledger);
    // Receipts derive from the ledger, so each product is renewed in place. Describe gets its own
    // copy of the definition, so the product can be overwritten with the result.
    for (Product& product : _products) {
        product = Describe(product.Definition);
    }
}

} // namespace Quorvex
