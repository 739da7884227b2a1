#pragma once

#include "base/JsonFields.h"
#include "base/Vector.h"

#include <array>
#include <string>

namespace Quorvex {

/// A colour as the tables store it: red, green, blue and alpha, each from 0 to 1.
struct SerializableColor {
    SerializableColor() = default;
    explicit SerializableColor(const Base::Vector4& color) : colorStore{color.r, color.g, color.b, color.a} {}

    Base::Vector4 Color() const { return {colorStore[0], colorStore[1], colorStore[2], colorStore[3]}; }

    std::array<float, 4> colorStore{1, 1, 1, 1};

    JSON_FIELDS(colorStore)
};

/// A pack of crystals, coins or advert skips.
struct ShopItemData {
    /// Picks the picture; a coin pack is also bought by it.
    int Tier = 0;
    int Value = 0;
    /// The struck-out amount, shown when above 0.
    int WorseValue = 0;
    bool IsSpecialOffer = false;
    std::string SpecialOfferText;
    std::string SpecialOfferMultiplyer;
    float SpecialOfferMultiplyerValue = 0;
    /// Crystals for a coin pack; for the others US dollars, shown until the store names its price.
    float MoneyPrice = 0;
    bool HasTitle = false;
    std::string Title;
    SerializableColor TitleColor;
    SerializableColor TitleTextColor;
    std::string StoreID;
    std::string GooglePlayID;
    std::string AppleStoreID;

    JSON_FIELDS(Tier, Value, WorseValue, IsSpecialOffer, SpecialOfferText, SpecialOfferMultiplyer,
                SpecialOfferMultiplyerValue, MoneyPrice, HasTitle, Title, TitleColor, TitleTextColor, StoreID,
                GooglePlayID, AppleStoreID)
};

/// An offer that raises the maximum energy.
struct MaxEnergyBoostItemData {
    int EnergyValue = 0;
    int WorseValue = 0;
    bool HasTitle = false;
    std::string Title;
    SerializableColor TitleColor;
    std::string StoreID;
    std::string GooglePlayID;
    std::string AppleStoreID;

    JSON_FIELDS(EnergyValue, WorseValue, HasTitle, Title, TitleColor, StoreID, GooglePlayID, AppleStoreID)
};

struct ProgressBoostShopItemData {
    std::string StoreID;
    std::string GooglePlayID;
    std::string AppleStoreID;

    JSON_FIELDS(StoreID, GooglePlayID, AppleStoreID)
};

} // namespace Quorvex
