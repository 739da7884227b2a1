/*
 * Holds the display steps that the shop's tiles share, and works out what a money pack offers at
 * the moment. The Show methods fill parts that BuildCard and BuildRibbon create, so a tile's Build
 * must have made the parts that its SetData shows.
 */
#include "progression/store/shop/ShopTile.h"

#include "core/localization/Localization.h"
#include "data/PersistentData.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "progression/store/purchases/IAPManagerPurchaseEvents.h"

namespace Quorvex {

Engine::Color ShopTile::ColorOf(const SerializableColor& color) {
    const auto& [red, green, blue, alpha] = color.colorStore;
    return {red, green, blue, alpha};
}

void ShopTile::ShowAmounts(Engine::Text& text, int value, Engine::Text& worseText, int worseValue) {
    text.SetText(std::to_string(value));
    worseText.SetText(std::to_string(worseValue));
    worseText.GetObject().SetActive(worseValue > 0);
}

void ShopTile::ShowTitle(bool hasTitle, const std::string& key, const SerializableColor& color) {
    // Set on each call, as a tile can be refilled with a record that has no title.
    _TitleImage->GetObject().SetActive(hasTitle);
    _OutlineImage->GetObject().SetActive(hasTitle);
    if (hasTitle) {
        _TitleImage->Color = ColorOf(color);
        _OutlineImage->Color = ColorOf(color);
        Localization::DynamicKey(*_TitleText, key);
    }
}

void ShopTile::ShowTierImage(const std::vector<std::string>& images, int index) {
    if (index >= 0 && index < std::ssize(images)) {
        _TierImage->SetSprite(Engine::Assets::Get().LoadNow<const Engine::Sprite>(images[index])).SetNativeSize();
    }
}

void ShopTile::ShowSpecialOffer(const ShopItemData& data) {
    _SpecialOffer->SetActive(data.IsSpecialOffer);
    // An offer without a multiplier shows the ribbon alone.
    _SpecialOfferMultiplyerCircle->SetActive(data.IsSpecialOffer && !data.SpecialOfferMultiplyer.empty());
}

ShopItemData ShopTile::AsOffered(const ShopItemData& record) {
    ShopItemData offer = record;
    // A record that is itself a special offer keeps its own texts. For others the first purchase
    // decides: "x2" and "First Purchase" before it, no ribbon after it.
    if (!record.IsSpecialOffer) {
        const bool isFirst = !PersistentData::Instance->FirstPurchaseMade;
        offer.IsSpecialOffer = isFirst;
        offer.SpecialOfferMultiplyer = isFirst ? "x2" : "";
        offer.SpecialOfferText = isFirst ? "First Purchase" : "";
    }
    offer.Value = IAPManagerPurchaseEvents::AmountOf(record);
    // If a record's value is 100 and AmountOf gives 200, the tile shows 200 with 100 struck out.
    // Without an offer the 0 makes ShowAmounts hide the second amount.
    offer.WorseValue = offer.IsSpecialOffer ? record.Value : 0;
    return offer;
}

} // namespace Quorvex
