#pragma once

#include "engine/routines/Task.h"
#include "platform/store/Store.h"

namespace Quorvex {

struct ShopItemData;

/// Grants what was bought in the store: it asks the backend to add the goods, and confirms the purchase only when the
/// backend has done so. On every other path the purchase stays pending, and the store hands it over again.
class IAPManagerPurchaseEvents {
public:
    /// Waits until an online player is loaded. A purchase whose grant is already under way is passed over.
    static Engine::Task<> ProcessPurchase(Platform::Product product);
    static void RemoveAds();

    /// What a pack of crystals or skip points pays now: a special offer goes before the first purchase's doubling.
    static int AmountOf(const ShopItemData& pack);

private:
    // Each acts only on a product of its own table.
    static Engine::Task<> BuyProgressBoost(Platform::Product product);
    static Engine::Task<> BuyCrystals(Platform::Product product);
    static Engine::Task<> BuyMaxEnergyBoost(Platform::Product product);
    static Engine::Task<> BuySkipAds(Platform::Product product);
};

} // namespace Quorvex
