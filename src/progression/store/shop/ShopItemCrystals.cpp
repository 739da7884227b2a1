/*
 * Adds the picture, ribbon, banner and title colour to a pack tile; PackTile::SetData calls it
 * once `_data` is set, so Refresh repeats it.
 */
#include "progression/store/shop/ShopItemCrystals.h"

#include "core/localization/Localization.h"
#include "data/GameDataManager.h"
#include "engine/ui/Text.h"

namespace Quorvex {

void ShopItemCrystals::ShowExtras() {
    // The tier is the index itself here, unlike on coin tiles, which subtract 1.
    ShowTierImage(GameDataManager::Instance->CrystalTierImages, _data.Tier);
    ShowSpecialOffer(_data);
    if (_data.IsSpecialOffer) {
        Localization::DynamicKey(*_SpecialOfferText, _data.SpecialOfferText);
        _SpecialOfferMultiplyerText->SetText(_data.SpecialOfferMultiplyer);
    }
    ShowTitle(_data.HasTitle, _data.Title, _data.TitleColor);
    _TitleText->Color = ColorOf(_data.TitleTextColor);
}

} // namespace Quorvex
