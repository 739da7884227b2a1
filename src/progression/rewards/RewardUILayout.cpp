/*
 * Builds the two reward elements and chooses the tint of their pictures. Each Build adds the
 * visible children first, then the component, and stores in it the references that SetData later
 * writes through.
 */
#include "progression/rewards/RewardUI.h"

#include "core/ui/Kit.h"
#include "engine/assets/Assets.h"
#include "progression/rewards/RewardLook.h"

namespace Quorvex {
namespace {

constexpr float PictureSize = 40.0f;
constexpr float PictureGap = 8.0f;
constexpr float FrameInset = 8.0f;

} // namespace

Engine::Color RewardColor(RewardType type) {
    // Pictures outside the Glyphs folder bring their own colours, and a white tint leaves those
    // unchanged. This test precedes the switch, so a coin picture stored elsewhere gets white, not
    // Theme::Coins.
    if (!RewardLook::Of(type).Image.starts_with("Glyphs/")) {
        return Engine::Color::Hex(0xFFFFFF);
    }
    switch (type) {
    case RewardType::Coin:
        return Theme::Coins;
    case RewardType::Crystal:
        return Theme::Crystals;
    case RewardType::Experience:
        return Theme::Experience;
    case RewardType::Energy:
        return Theme::Energy;
    default:
        return Theme::Text;
    }
}

ValueRewardUI& ValueRewardUI::Build(Engine::Object& object, RewardType type) {
    object.GetOrAdd<Engine::RectTransform>();
    object.Add<Engine::HorizontalLayoutGroup>(PictureGap, Engine::Insets(), Engine::Anchor::Left);
    // The layout group places children in the order they are added, so the picture comes before
    // the amount.
    Kit::Icon(object, {}, PictureSize, RewardColor(type))
        .SetSprite(Engine::Assets::Get().LoadNow<const Engine::Sprite>(RewardLook::Of(type).Image));

    auto& summary = object.Add<ValueRewardUI>();
    summary._ValueText = Kit::Value(object, "Value");
    return summary;
}

ShipComponentRewardUI& ShipComponentRewardUI::Build(Engine::Object& object) {
    object.GetOrAdd<Engine::RectTransform>().Place(Engine::Anchor::Center, {}, Engine::Vector2(Theme::SmallControl));
    const Engine::Shape& well = Kit::Panel(object, "Well", PanelStyle::Inset);
    Engine::Shape& outline = Kit::Fill(object, "Outline", Theme::Line);
    // The outline copies the well's corners so that both follow the same shape. SetData later
    // recolours only the outline.
    outline.Corners = well.Corners;
    outline.Thickness = Theme::LineWidth;
    Engine::Image& icon = Kit::Picture(object, "Icon");
    icon.GetRect().Stretch(FrameInset);

    auto& summary = object.Add<ShipComponentRewardUI>();
    summary._IconOutline = outline;
    summary._IconImage = icon;
    return summary;
}

} // namespace Quorvex
