/*
 * Fills the shop's rows from the balancing tables when the scene starts. OnStart clears and fills
 * crystals and coins itself and leaves the offers to CreateSpecialOffers, which keeps two fixed
 * tiles. The layouts are rebuilt before the loading screen closes, so that the tiles are in place
 * when the shop is first seen.
 */
#include "progression/store/shop/ShopSceneManager.h"

#include "core/loading/LoadingScreen.h"
#include "core/ui/ClearChildren.h"
#include "engine/ui/Ui.h"
#include "progression/store/StoreSupport.h"
#include "progression/store/purchases/IAPManager.h"
#include "progression/store/shop/MaxEnergyBoost.h"
#include "progression/store/shop/ProgressBoost.h"
#include "progression/store/shop/ShopItemCoin.h"
#include "progression/store/shop/ShopItemCrystals.h"
#include "progression/store/shop/SkipAdShopButton.h"

namespace Quorvex {
namespace {

using Customer::Tables;

constexpr int FrameRate = 60;

// Works for any record that has a StoreID and that the tile's SetData accepts. An empty table adds
// no tiles.
template <class Tile, class Record>
void CreateTiles(Engine::Object& row, const Engine::Template<Tile>& prefab, const std::vector<Record>& records) {
    for (const Record& record : records) {
        Tile& tile = prefab.Instantiate(&row);
        tile.GetObject().SetName(record.StoreID);
        tile.SetData(record);
    }
}

template <class Group>
void RebuildGroups(const Engine::Object& root) {
    for (const Group* group : root.GetAllInChildren<Group>()) {
        Engine::Layout::RebuildNow(Engine::RectOf(*group));
    }
}

} // namespace

void ShopSceneManager::OnStart() {
    Engine::Time::SetTargetFrameRate(FrameRate);
    ClearChildren(*_CrystalsContainer);
    CreateTiles(*_CrystalsContainer, _CrystalsItemPrefab, Tables().ShopItemsCrystals);
    ClearChildren(*_CoinsContainer);
    CreateTiles(*_CoinsContainer, _CoinsItemPrefab, Tables().ShopItemsCoins);
    CreateSpecialOffers();
    // Read once at the start, so the note does not follow a store that becomes ready later.
    _noStoreNote->SetActive(!IAPManager::Instance->IsInitialized());

    RebuildGroups<Engine::HorizontalLayoutGroup>(*_MainCanvas);
    RebuildGroups<Engine::VerticalLayoutGroup>(*_MainCanvas);
    LoadingScreen::Instance->Close();
}

void ShopSceneManager::CreateSpecialOffers() {
    Engine::Object& row = *_SpecialOffersContainer;
    for (Engine::Object* child : row.Children()) {
        if (std::ranges::count(_SpecialOfferDontDestroy, Engine::Ref(child)) == 0) {
            child->Destroy();
        }
    }
    CreateTiles(row, MaxEnergyBoostPrefab, Tables().MaxEnergyBoostData);
    // A player who has the boost is not offered it again.
    if (!Customer::Player().ProgressBoost) {
        CreateTiles(row, ProgressBoostPrefab, Tables().ProgressBoostData);
    }
    CreateTiles(row, _SkipAdsItemPrefab, Tables().ShopItemsSkipAds);
    // The new tiles were added behind the two kept ones, so these move back to the end: the daily
    // bonus, then the video.
    _DailyButton->SetAsLastSibling();
    _RewardedVideoButton->SetAsLastSibling();
}

} // namespace Quorvex
