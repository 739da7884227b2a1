#pragma once

#include "data/records/ShopItemData.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class RectTransform;
class Shape;
class Text;
} // namespace Engine

namespace Quorvex {

/// What the shop's tiles have in common: a card that buys when it is tapped, with a picture, a title banner, an
/// outline and a ribbon for special offers. A tile is named after its `StoreID`.
class ShopTile : public Engine::Component {
protected:
    struct Look {
        float Height;
        Engine::Color Color;
        /// An asset id.
        std::string Picture;
        float PictureSize;
        /// Of the tile's width.
        float PictureShare;
        /// Kept free above the price, for a ribbon or a note.
        float FooterHeight = 0.0f;
    };

    /// Where a tile's own texts go.
    struct Parts {
        /// A column beside the picture.
        Engine::RectTransform& Amounts;
        /// A row along the bottom.
        Engine::RectTransform& Price;
    };

    virtual void OnPointerClick() = 0;

    /// The banner and the outline start hidden.
    Parts BuildCard(const Look& look);
    /// For a tile whose record has no title.
    void BuildFixedTitle(std::string_view key);
    /// The caller places `_SpecialOffer`.
    void BuildRibbon();

    static Engine::Color ColorOf(const SerializableColor& color);
    /// Hides the struck-out amount unless it is above 0.
    static void ShowAmounts(Engine::Text& text, int value, Engine::Text& worseText, int worseValue);
    void ShowTitle(bool hasTitle, const std::string& key, const SerializableColor& color);
    /// An index beyond the list keeps the picture that the tile has.
    void ShowTierImage(const std::vector<std::string>& images, int index);
    /// Shows or hides the ribbon and the multiplier's badge; their texts are the caller's.
    void ShowSpecialOffer(const ShopItemData& data);
    /// A pack that is sold for money, with the amount that buying it now would pay.
    static ShopItemData AsOffered(const ShopItemData& record);

    Engine::Ref<Engine::Image> _TierImage;
    Engine::Ref<Engine::Shape> _TitleImage;
    Engine::Ref<Engine::Text> _TitleText;
    Engine::Ref<Engine::Shape> _OutlineImage;
    Engine::Ref<Engine::Object> _SpecialOffer;
    Engine::Ref<Engine::Text> _SpecialOfferText;
    Engine::Ref<Engine::Object> _SpecialOfferMultiplyerCircle;
    Engine::Ref<Engine::Text> _SpecialOfferMultiplyerText;
};

} // namespace Quorvex
