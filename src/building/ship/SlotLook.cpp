/*
 * Gives each kind of slot its colour, icon, name and outline, and fills in the picture and level
 * mark of a component. The legend and the slot overlays both draw from here, which keeps them
 * alike. Apart from the id remembered on each image, nothing is stored between calls.
 */
#include "building/ship/SlotLook.h"

#include "core/loading/AssetReferenceExtention.h"
#include "core/ui/Kit.h"
#include "data/GameDataManager.h"

namespace Quorvex::SlotLook {
namespace {

/// Remembers which sprite its image is waiting for, so that a slow one does not replace a later choice.
struct WantedIcon : Engine::Component {
    std::string Id;
};

} // namespace

std::optional<Engine::Color> ColorOf(FieldType type) {
    if (!GameDataManager::Instance) {
        return std::nullopt;
    }
    const auto& colors = GameDataManager::Instance->ComponentTypeColors;
    // Searches by the entry's Type; if a kind is listed twice, the first entry wins.
    const auto entry = std::ranges::find(colors, type, &ComponentTypeColor::Type);
    return entry != colors.end() ? std::optional(entry->Color) : std::nullopt;
}

std::string_view IconOf(FieldType type) {
    switch (type) {
    case FieldType::Weapon:
        return "crosshairs";
    case FieldType::DefenceSlot:
        return "shield-outline";
    case FieldType::Utility:
        return "wrench";
    case FieldType::Engines:
        // Engines leave the switch for the final return, which also covers a value outside the
        // enum.
        break;
    }
    return "fire";
}

std::string_view NameOf(FieldType type) {
    switch (type) {
    case FieldType::Weapon:
        return "Weapon";
    case FieldType::DefenceSlot:
        return "Support";
    case FieldType::Utility:
        return "Utility";
    case FieldType::Engines:
        break;
    }
    return "Engine";
}

// Corner sizes scale with the side, so the shape looks the same at any size: a weapon's cut is 22
// on a side of 100 and 7.92 on 36.
void ShapeAs(Engine::Shape& square, FieldType type, float side) {
    // Reset first, because an overlay may be bound again to another kind and still be a circle.
    square.Form = Engine::ShapeForm::Rectangle;
    switch (type) {
    case FieldType::Weapon:
        square.Corners = Kit::CutCorners(0.22f * side);
        break;
    case FieldType::DefenceSlot:
        square.Form = Engine::ShapeForm::Circle;
        break;
    case FieldType::Utility:
        square.Form = Engine::ShapeForm::Rounded;
        square.Corners = Engine::CornerSizes::All(0.14f * side);
        break;
    case FieldType::Engines:
        square.Corners = Engine::CornerSizes::All(0.26f * side);
        break;
    }
}

void LoadIcon(Engine::Image& image, const std::string& id) {
    // One record per image, reused by later calls, so they all compare against the same id.
    auto& wanted = image.GetObject().GetOrAdd<WantedIcon>();
    wanted.Id = id;
    // Clears the old picture at once, so it is not shown for the new component while the sprite
    // loads.
    image.SetSprite(nullptr);
    const auto show = [&image, &wanted, id](Engine::SpritePtr sprite) {
        // If A is requested and then B, a late A finds "B" here and is dropped.
        if (wanted.Id == id) {
            image.SetSprite(std::move(sprite));
        }
    };
    AssetReferenceExtention::GetAsset<const Engine::Sprite>(id, show, image);
}

void ShowLevel(Engine::Text& levelText, const ShipComponentData& component) {
    levelText.SetText(std::to_string(component.ComponentLevel));
    levelText.GetObject().Parent()->SetActive(component.ComponentLevel > 0);
}

} // namespace Quorvex::SlotLook
